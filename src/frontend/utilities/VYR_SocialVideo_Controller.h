// The social video: before its first frame the player is given `videoURL` and prepared. This
// platform has no video library, so the "player" is a poster: a still image with the video's
// address under it, which is what the menu shows in the video's place.
#pragma once

#include <string>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

/// What stands in for a video player: a poster and the address it would play.
struct VideoPoster {
    platform::Ref<platform::ui::Image> poster;
    platform::Ref<platform::ui::Text> address;
    std::string posterSprite;
};

class VYR_SocialVideo_Controller : public platform::Component {
  public:
    VideoPoster videoPlayer;
    std::string videoURL = "Paste URL Here";

    bool Prepared() const { return _prepared; }

  protected:
    void Start() override;

  private:
    bool _prepared = false;
};

}  // namespace VYR::Frontend
