/*
 * Copies the sprite and address into whichever elements are set, and counts as prepared even if
 * neither is.
 */
#include "frontend/utilities/VYR_SocialVideo_Controller.h"

namespace VYR::Frontend {

void VYR_SocialVideo_Controller::Start() {
    if (platform::ui::Image* poster = videoPlayer.poster.Get())
        poster->SetSprite(videoPlayer.posterSprite);
    if (platform::ui::Text* address = videoPlayer.address.Get()) address->SetText(videoURL);
    _prepared = true;
}

}  // namespace VYR::Frontend
