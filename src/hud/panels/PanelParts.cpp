/*
 * Builds the HUD's small parts by layering helpers: every element goes through the UI factory, and
 * most through PlaceTopLeft, which turns y-down positions into the canvas's y-up ones. Labels,
 * bars, portraits and buttons then add their components to the placed object. Each helper returns
 * a reference or pointers to components that the scene objects own, so callers can adjust them or
 * keep them in a Ref.
 */
#include "hud/panels/PanelParts.h"

#include "hud/texts/HudTexts.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

ui::RectTransform& Place(platform::World& world, const std::string& name,
                         platform::GameObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                         glm::vec2 position, glm::vec2 size) {
    return ui::CreateUiObject(world, name, parent, anchor, pivot, position, size);
}

// Anchor and pivot are both the upper-left corner (0, 1). As y grows upwards in the canvas, the
// sign is flipped: (8, 70) becomes (8, -70), 70 units below the parent's top.
ui::RectTransform& PlaceTopLeft(platform::World& world, const std::string& name,
                                platform::GameObject& parent, glm::vec2 position, glm::vec2 size) {
    return Place(world, name, parent, {0, 1}, {0, 1}, {position.x, -position.y}, size);
}

ui::Image& Backdrop(platform::GameObject& o, glm::vec4 colour) {
    ui::Image& image = o.AddComponent<ui::Image>();
    image.SetSprite("panel");
    image.SetColor(colour);
    // Without this the panel would catch presses meant for whatever lies behind it.
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& Label(platform::World& world, const std::string& name, platform::GameObject& parent,
                glm::vec2 position, glm::vec2 size, int fontSize, ui::TextAnchor alignment,
                glm::vec4 colour) {
    ui::Text& t =
        PlaceTopLeft(world, name, parent, position, size).gameObject().AddComponent<ui::Text>();
    t.SetFontSize(fontSize);
    t.SetAlignment(alignment);
    t.SetColor(colour);
    t.SetRaycastTarget(false);
    return t;
}

// The text itself is left unset here; the localization added to the same object supplies it from
// `key`.
ui::Text& HudLabel(platform::World& world, const std::string& name, platform::GameObject& parent,
                   glm::vec2 position, glm::vec2 size, int fontSize, const std::string& key,
                   ui::TextAnchor alignment, glm::vec4 colour) {
    ui::Text& t = Label(world, name, parent, position, size, fontSize, alignment, colour);
    LocalizeHud(t.gameObject(), key);
    return t;
}

// Returns the fill, not the track, because the fill is what a view changes. The object called
// `name` is the track, and the fill is its child "Fill".
ui::Image& Bar(platform::World& world, const std::string& name, platform::GameObject& parent,
               glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    ui::RectTransform& track = PlaceTopLeft(world, name, parent, position, size);
    // Backdrop sets the "panel" sprite; it is replaced at once by "square", which the fill uses as
    // well, so track and fill share one outline.
    Backdrop(track.gameObject(), {0.0f, 0.0f, 0.0f, 0.7f}).SetSprite("square");
    ui::RectTransform& fill = ui::CreateUiObject(world, "Fill", track.gameObject());
    // The fill always spans the whole track; its visible length comes from the fill amount, not
    // from its width.
    ui::StretchToParent(fill);
    ui::Image& image = fill.gameObject().AddComponent<ui::Image>();
    image.SetSprite("square");
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    // The fill method and amount only take effect on an image of type Filled.
    image.SetType(ui::ImageType::Filled);
    image.SetFillMethod(ui::FillMethod::Horizontal);
    // Empty until a view writes the first value.
    image.SetFillAmount(0.0f);
    return image;
}

// The letter is a child of the picture's object, so it is drawn on top of it. Its size follows the
// tile, cut to a whole number: a side of 38 gives 20.9, so 20, and a side of 72 gives 39.
PortraitTile Portrait(platform::World& world, platform::GameObject& parent, glm::vec2 position,
                      float side) {
    ui::RectTransform& r = PlaceTopLeft(world, "Portrait", parent, position, glm::vec2(side));
    PortraitTile tile;
    tile.image = &Backdrop(r.gameObject(), {0.2f, 0.2f, 0.2f, 1.0f});
    tile.initial = &Label(world, "Initial", r.gameObject(), {0, 0}, glm::vec2(side),
                          static_cast<int>(side * 0.55f), ui::TextAnchor::MiddleCenter);
    return tile;
}

ui::Button& HudButton(platform::World& world, const std::string& name, platform::GameObject& parent,
                      glm::vec2 position, glm::vec2 size, const std::string& key) {
    ui::RectTransform& r = PlaceTopLeft(world, name, parent, position, size);
    // The face is built directly and not with Backdrop, which would turn its raycast target off
    // and leave the button without anything to press.
    ui::Image& face = r.gameObject().AddComponent<ui::Image>();
    face.SetSprite("panel");
    face.SetColor({0.08f, 0.09f, 0.12f, 0.88f});
    ui::Button& button = r.gameObject().AddComponent<ui::Button>();
    // The label covers the whole face but lets the pointer through, so a press on the text still
    // reaches the button.
    HudLabel(world, "Label", r.gameObject(), {0, 0}, size, 14, key, ui::TextAnchor::MiddleCenter,
             kTextColour);
    return button;
}

}  // namespace VYR::Hud::Panels
