/*
 * Finds or builds the overlay canvas that also carries the floating number pool. A repeated call
 * returns the canvas already there, so callers need not know who made it first.
 */
#include "hud/worldui/HealthBarCanvas.h"

#include "hud/worldui/FloatingNumberPool.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

namespace {
// As the match HUD: the panels keep their size against the screen's height.
constexpr glm::vec2 kReference{1280.0f, 720.0f};
}  // namespace

platform::ui::Canvas& BuildHealthBarCanvas(platform::World& world) {
    if (platform::GameObject* existing = world.FindWithTag(kHealthBarCanvasTag))
        if (auto* canvas = existing->GetComponent<platform::ui::Canvas>()) return *canvas;
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(
        world, kHealthBarCanvasTag, platform::ui::RenderMode::ScreenSpaceOverlay,
        kHealthBarCanvasOrder);
    canvas.SetScaleMode(platform::ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(kReference);
    // 1 scales by height alone: at 1080 pixels high the factor is 1080 / 720 = 1.5, whatever the
    // width.
    canvas.SetMatchWidthOrHeight(1.0f);
    // The lookup above and FloatingNumberPool::Of both search by this tag.
    canvas.gameObject().SetTag(kHealthBarCanvasTag);
    canvas.gameObject().AddComponent<FloatingNumberPool>();
    return canvas;
}

}  // namespace VYR::Hud
