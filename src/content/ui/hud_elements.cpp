/*
 * Wraps the platform's UI factory with the settings the match HUD shares, so that its builders
 * place elements in the same reference units whatever the window size.
 */
#include "content/ui/hud_elements.h"

#include "platform/ui/ui_factory.h"

namespace VYR::Content {

namespace ui = platform::ui;

ui::Canvas& CreateHudCanvas(platform::World& world, std::string name, int sortingOrder) {
    ui::Canvas& canvas =
        ui::CreateCanvas(world, std::move(name), ui::RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    // A match of 1 scales by height alone: a 2560 x 1080 screen gives a factor of 1.5 and is about
    // 1707 units wide, so elements anchored to the sides spread apart while keeping their
    // proportions.
    canvas.SetMatchWidthOrHeight(1.0f);
    return canvas;
}

ui::RectTransform& PlaceHudElement(platform::World& world, const char* name,
                                   platform::GameObject& parent, glm::vec2 anchor, glm::vec2 pivot,
                                   glm::vec2 position, glm::vec2 size) {
    return ui::CreateUiObject(world, name, parent, anchor, pivot, position, size);
}

ui::Image& AddHudImage(ui::RectTransform& rect, const char* sprite, glm::vec4 colour, bool hit) {
    ui::Image& image = rect.gameObject().AddComponent<ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(colour);
    // Set in both cases, so the result does not depend on the component's default.
    image.SetRaycastTarget(hit);
    return image;
}

}  // namespace VYR::Content
