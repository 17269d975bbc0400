/*
 * Drives a banner's fade and slide from one elapsed-time counter. The first enable records the
 * banner's place and its graphics' colours, and Apply works out each look from those records, not
 * from the previous frame, so replays do not drift. LateUpdate advances the counter until the play
 * ends, then destroys the object or idles until Play.
 */
#include "hud/announcer/BannerAnimation.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Hud {

namespace {

void CollectGraphics(const platform::GameObject& o, std::vector<platform::ui::Graphic*>& out) {
    o.GetComponents(out);
    for (const platform::Transform* child : o.transform().Children())
        CollectGraphics(child->gameObject(), out);
}

}  // namespace

float BannerAnimation::OpacityAt(float elapsed, float seconds) {
    const float in = elapsed / kFadeInSeconds;
    const float out = (seconds - elapsed) / kFadeOutSeconds;
    // The smaller ramp wins, which also covers plays too short for both fades: 0.25 s into a 0.5 s
    // play gives min(0.71, 0.5) = 0.5.
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

float BannerAnimation::SlideAt(float elapsed) {
    const float left = 1.0f - std::clamp(elapsed / kFadeInSeconds, 0.0f, 1.0f);
    // Squaring slows the slide as it lands: halfway through the fade-in 7 units are left, not 14.
    return kSlide * left * left;
}

void BannerAnimation::Play() {
    _elapsed = 0.0f;
    _done = false;
    Apply();
}

void BannerAnimation::OnEnable() {
    CaptureLook();
    Play();
}

void BannerAnimation::CaptureLook() {
    // A second capture during a play would record faded colours and a shifted place as the
    // banner's normal look.
    if (_captured) return;
    _captured = true;
    if (const auto* rect = GetComponent<platform::ui::RectTransform>())
        _place = rect->AnchoredPosition();
    std::vector<platform::ui::Graphic*> graphics;
    CollectGraphics(gameObject(), graphics);
    for (platform::ui::Graphic* g : graphics) _tints.push_back({g, g->Color()});
}

void BannerAnimation::LateUpdate() {
    if (_done) return;
    _elapsed += world().Time().deltaTime;
    Apply();
    if (_elapsed < seconds) return;
    _done = true;
    if (removeWhenDone) world().Destroy(gameObject());
}

void BannerAnimation::Apply() {
    const float opacity = OpacityAt(_elapsed, seconds);
    for (const Tint& t : _tints)
        if (platform::ui::Graphic* g = t.graphic.Get())
            g->SetColor({t.colour.r, t.colour.g, t.colour.b, t.colour.a * opacity});
    if (auto* rect = GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition(_place + glm::vec2(0.0f, SlideAt(_elapsed)));
}

}  // namespace VYR::Hud
