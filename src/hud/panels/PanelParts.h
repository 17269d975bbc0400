// The pieces the HUD's panels are built from, in canvas units of the HUD's 1280x720 reference
// (see HudPanelsLayout.h): rectangles placed from an anchor, dark backdrops, labels (plain or
// from the "hud" string table), bars with a fill, portrait tiles and labelled buttons. Nothing
// but the buttons catches the pointer, so the panels never stand in the way of a drag.
#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace VYR::Hud::Panels {

inline constexpr glm::vec4 kBackdrop{0.02f, 0.03f, 0.05f, 0.78f};
inline constexpr glm::vec4 kTextColour{0.93f, 0.94f, 0.96f, 1.0f};
inline constexpr glm::vec4 kCaptionColour{0.72f, 0.75f, 0.80f, 1.0f};
inline constexpr glm::vec4 kHealthColour{0.25f, 0.78f, 0.32f, 1.0f};
inline constexpr glm::vec4 kManaColour{0.25f, 0.50f, 0.95f, 1.0f};
inline constexpr glm::vec4 kExperienceColour{0.85f, 0.70f, 0.25f, 1.0f};
inline constexpr glm::vec4 kGoldColour{1.0f, 0.82f, 0.30f, 1.0f};

/// A new element under `parent`: `pivot` of its rectangle at `position` from `anchor`.
platform::ui::RectTransform& Place(platform::World& world, const std::string& name,
                                   platform::GameObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                                   glm::vec2 position, glm::vec2 size);
/// An element placed from its parent's upper-left corner (x right, y down).
platform::ui::RectTransform& PlaceTopLeft(platform::World& world, const std::string& name,
                                          platform::GameObject& parent, glm::vec2 position,
                                          glm::vec2 size);

/// A dark rounded backdrop on `o` that lets the pointer through.
platform::ui::Image& Backdrop(platform::GameObject& o, glm::vec4 colour = kBackdrop);

/// A text in the rectangle at `position` (upper-left, y down) of `parent`.
platform::ui::Text& Label(platform::World& world, const std::string& name,
                          platform::GameObject& parent, glm::vec2 position, glm::vec2 size,
                          int fontSize,
                          platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleLeft,
                          glm::vec4 colour = kTextColour);
/// A label showing "hud"/`key`.
platform::ui::Text& HudLabel(
    platform::World& world, const std::string& name, platform::GameObject& parent,
    glm::vec2 position, glm::vec2 size, int fontSize, const std::string& key,
    platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleLeft,
    glm::vec4 colour = kCaptionColour);

/// A bar: a dark track and a fill from the left (returned), in `colour`.
platform::ui::Image& Bar(platform::World& world, const std::string& name,
                         platform::GameObject& parent, glm::vec2 position, glm::vec2 size,
                         glm::vec4 colour);

struct PortraitTile {
    platform::ui::Image* image = nullptr;
    platform::ui::Text* initial = nullptr;
};
/// A square portrait with the letter shown until the unit's picture exists (Portrait.h).
PortraitTile Portrait(platform::World& world, platform::GameObject& parent, glm::vec2 position,
                      float side);

/// A button with the "hud"/`key` label; the only panel part that catches the pointer.
platform::ui::Button& HudButton(platform::World& world, const std::string& name,
                                platform::GameObject& parent, glm::vec2 position, glm::vec2 size,
                                const std::string& key);

}  // namespace VYR::Hud::Panels
