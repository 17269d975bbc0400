/*
 * Turns the stored hero number into a sprite once, in Start, so a preference changed later leaves
 * the image alone.
 */
#include "hud/worldui/VYR_PlayerThumbnail_View.h"

#include "core/settings/PlayerPreferences.h"
#include "platform/log/log.h"

namespace VYR::Views::WorldUI {

void VYR_PlayerThumbnail_View::Start() {
    platform::ui::Image* image = _playerThumbnailImage.Get();
    if (!image) return;
    const std::int32_t hero = PlayerPreferences::Read(world(), kLoadingHeroValue);
    // With two sprites, 0 and 1 pass; 2 or -1 warns and returns.
    if (hero < 0 || static_cast<std::size_t>(hero) >= _playerThumbnailsData.size()) {
        platform::Log::Warning("no player thumbnail for loadingHeroValue " + std::to_string(hero));
        return;
    }
    image->SetSprite(_playerThumbnailsData[static_cast<std::size_t>(hero)]);
}

}  // namespace VYR::Views::WorldUI
