// The front end's building blocks: a screen canvas laid out on a 1280 x 720 reference that
// scales with the screen's height, boxes, panels, localized labels and buttons. Every text a
// player reads comes from the "frontend" string table (data/locales/<code>.json).
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace VYR::Content::FrontendUi {

inline constexpr const char* kTable = "frontend";

inline constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.09f, 1.0f};
inline constexpr glm::vec4 kPanel{0.08f, 0.09f, 0.13f, 0.92f};
inline constexpr glm::vec4 kButton{0.16f, 0.19f, 0.27f, 1.0f};
inline constexpr glm::vec4 kAccent{0.95f, 0.76f, 0.30f, 1.0f};
inline constexpr glm::vec4 kTextColour{0.92f, 0.93f, 0.96f, 1.0f};
inline constexpr glm::vec4 kFaintText{0.70f, 0.73f, 0.80f, 1.0f};

struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 40.0f};
};

/// A screen overlay canvas on the reference layout.
platform::ui::Canvas& ScreenCanvas(platform::World& world, std::string name, int sortingOrder);
/// A rectangle under `parent`.
platform::ui::RectTransform& Box(platform::World& world, std::string name,
                                 platform::GameObject& parent, const Place& place);
/// A rectangle filling `parent`.
platform::ui::RectTransform& Fill(platform::World& world, std::string name,
                                  platform::GameObject& parent);
/// A coloured panel (it blocks pointers when `blocks`).
platform::ui::Image& Panel(platform::ui::RectTransform& rect, glm::vec4 colour, bool blocks = false,
                           std::string sprite = "panel");
/// A text of its own (numbers, names) and a localized one (table "frontend").
platform::ui::Text& PlainText(
    platform::World& world, std::string name, platform::GameObject& parent, const Place& place,
    int fontSize, platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter);
platform::ui::LocalizedText& Caption(
    platform::World& world, std::string name, platform::GameObject& parent, const Place& place,
    std::string key, int fontSize,
    platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter);
/// A button with a localized caption; `onClick` runs on each click.
platform::ui::Button& TextButton(platform::World& world, std::string name,
                                 platform::GameObject& parent, const Place& place, std::string key,
                                 std::function<void()> onClick, int fontSize = 22);
/// A toggle with its caption to the right.
platform::ui::Toggle& LabelledToggle(platform::World& world, std::string name,
                                     platform::GameObject& parent, const Place& place,
                                     std::string key);
/// A horizontal slider over `min`..`max`.
platform::ui::Slider& HorizontalSlider(platform::World& world, std::string name,
                                       platform::GameObject& parent, const Place& place, float min,
                                       float max, bool wholeNumbers);

}  // namespace VYR::Content::FrontendUi
