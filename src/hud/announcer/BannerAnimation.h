// How an announcer banner comes and goes: it slides down into place while fading in, stays, and
// fades out over the end of its time. Every image and text under the banner takes the fade (each
// keeps its own colour, scaled in opacity). A banner that removes itself (the text announcer's)
// is destroyed when its time is up, which lets the next queued banner in; the death title is
// shown and hidden by its view, which calls Play at each death.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"

namespace VYR::Hud {

class BannerAnimation final : public platform::Component {
  public:
    static constexpr float kFadeInSeconds = 0.35f;
    static constexpr float kFadeOutSeconds = 0.5f;
    /// Canvas units above its place the banner starts its slide from.
    static constexpr float kSlide = 28.0f;

    /// How long one play lasts.
    float seconds = 4.0f;
    /// Destroy the banner's object when a play ends.
    bool removeWhenDone = false;

    /// Starts from the beginning (also done whenever the banner is enabled).
    void Play();
    float Elapsed() const { return _elapsed; }

    /// The opacity `elapsed` seconds into a play of `seconds`: 0 → 1 over the fade-in, 1, then
    /// 1 → 0 over the fade-out that ends with the play.
    static float OpacityAt(float elapsed, float seconds);
    /// How far above its place the banner is `elapsed` seconds into a play (eased to 0 by the
    /// end of the fade-in).
    static float SlideAt(float elapsed);

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    struct Tint {
        platform::Ref<platform::ui::Graphic> graphic;
        glm::vec4 colour;
    };
    void CaptureLook();
    void Apply();

    float _elapsed = 0.0f;
    bool _captured = false;
    bool _done = false;
    glm::vec2 _place{0.0f};
    std::vector<Tint> _tints;
};

}  // namespace VYR::Hud
