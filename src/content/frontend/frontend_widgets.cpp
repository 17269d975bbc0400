/*
 * Builds the front end's widgets as small stacks of components: Box or Fill makes the rectangle,
 * Panel gives it an image, and the control or text is added to that. The functions return what
 * they made, so callers can go on to wire or recolour it. Texts ignore pointers and controls sit
 * on a blocking panel, which is what lets a press on a caption reach the button beneath it.
 */
#include "content/frontend/frontend_widgets.h"

#include "content/frontend/control_actions.h"
#include "content/ui/hud_elements.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Content::FrontendUi {

namespace ui = platform::ui;

ui::Canvas& ScreenCanvas(platform::World& world, std::string name, int sortingOrder) {
    return CreateHudCanvas(world, std::move(name), sortingOrder);
}

ui::RectTransform& Box(platform::World& world, std::string name, platform::GameObject& parent,
                       const Place& place) {
    ui::RectTransform& r = ui::CreateUiObject(world, std::move(name), parent);
    // Both anchor corners are the same point, so the size delta is the rectangle's full size and
    // not a margin against the parent.
    r.SetAnchors(place.anchor, place.anchor);
    r.SetPivot(place.pivot);
    r.SetAnchoredPosition(place.position);
    r.SetSizeDelta(place.size);
    return r;
}

ui::RectTransform& Fill(platform::World& world, std::string name, platform::GameObject& parent) {
    ui::RectTransform& r = ui::CreateUiObject(world, std::move(name), parent);
    ui::StretchToParent(r);
    return r;
}

ui::Image& Panel(ui::RectTransform& rect, glm::vec4 colour, bool blocks, std::string sprite) {
    ui::Image& image = rect.gameObject().AddComponent<ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(colour);
    image.SetRaycastTarget(blocks);
    return image;
}

ui::Text& PlainText(platform::World& world, std::string name, platform::GameObject& parent,
                    const Place& place, int fontSize, ui::TextAnchor alignment) {
    ui::RectTransform& r = Box(world, std::move(name), parent, place);
    ui::Text& text = r.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(kTextColour);
    text.SetRaycastTarget(false);
    return text;
}

ui::LocalizedText& Caption(platform::World& world, std::string name, platform::GameObject& parent,
                           const Place& place, std::string key, int fontSize,
                           ui::TextAnchor alignment) {
    ui::Text& text = PlainText(world, std::move(name), parent, place, fontSize, alignment);
    // Sits on the same object as the Text, which is how callers get at the colour:
    // `GetComponent<ui::Text>()` on the returned caption.
    ui::LocalizedText& localized = text.gameObject().AddComponent<ui::LocalizedText>();
    localized.SetEntry(kTable, std::move(key));
    return localized;
}

ui::Button& TextButton(platform::World& world, std::string name, platform::GameObject& parent,
                       const Place& place, std::string key, std::function<void()> onClick,
                       int fontSize) {
    ui::RectTransform& r = Box(world, std::move(name), parent, place);
    Panel(r, kButton, true);
    ui::Button& button = r.gameObject().AddComponent<ui::Button>();
    // The caption is centred at the button's own size, so it covers the button whatever pivot
    // `place` uses.
    Caption(world, "Caption", r.gameObject(), Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, place.size},
            std::move(key), fontSize);
    if (onClick) OnClick(button, std::move(onClick));
    return button;
}

ui::Toggle& LabelledToggle(platform::World& world, std::string name, platform::GameObject& parent,
                           const Place& place, std::string key) {
    ui::RectTransform& r = Box(world, std::move(name), parent, place);
    Panel(r, kButton, true);
    ui::Toggle& toggle = r.gameObject().AddComponent<ui::Toggle>();
    // Level with the box: the same anchor and vertical pivot, just right of it.
    const float left = place.position.x + place.size.x * (1.0f - place.pivot.x) + 10.0f;
    // The caption is a sibling of the box, not its child, so it needs a position of its own. A 30
    // wide box at x 130 with pivot 0 puts it at 130 + 30 + 10 = 170; with a centred pivot it would
    // be 130 + 15 + 10 = 155. The fixed width of 260 may run over a neighbouring toggle, which
    // still gets its presses because captions are no raycast targets.
    Caption(
        world, "Caption", parent,
        Place{
            place.anchor, {0.0f, place.pivot.y}, {left, place.position.y}, {260.0f, place.size.y}},
        std::move(key), 20, ui::TextAnchor::MiddleLeft);
    return toggle;
}

ui::Slider& HorizontalSlider(platform::World& world, std::string name, platform::GameObject& parent,
                             const Place& place, float min, float max, bool wholeNumbers) {
    ui::RectTransform& r = Box(world, std::move(name), parent, place);
    Panel(r, kButton, true);
    ui::Slider& slider = r.gameObject().AddComponent<ui::Slider>();
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetWholeNumbers(wholeNumbers);
    return slider;
}

}  // namespace VYR::Content::FrontendUi
