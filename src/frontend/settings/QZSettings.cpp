/*
 * Keeps the device's quality level, the highlighted button and the stored preference in step. A
 * quality button and the stored value read at start both end in ApplyQuality, which does all
 * three. Post-processing is only read and stored here, and the leave button's visibility is
 * decided afresh on each enable from the active scene's name.
 */
#include "frontend/settings/QZSettings.h"

#include "core/settings/PlayerPreferences.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/event_system.h"

namespace VYR::Frontend {

void QZSettings::Start() {
    OnEnable();  // the scene is complete now: its leave button exists
    const std::int32_t post = PlayerPreferences::Read(world(), PreferenceKeys::PostProcessing);
    // Set without notifying, so that showing the stored value does not count as a change by the
    // player.
    if (platform::ui::Toggle* t = _toggle.Get()) t->SetIsOnWithoutNotify(post == 1);
    switch (PlayerPreferences::Read(world(), PreferenceKeys::GraphicsQuality)) {
        // Applying also stores, so a stored 0 sets platform level 5 and is rewritten as 3.
        case 0:
        case 3:
            SetHighQuality();
            break;
        case 1:
            SetLowQuality();
            break;
        case 2:
            SetMediumQuality();
            break;
        default:
            break;  // an unknown value leaves the quality as it is
    }
}

void QZSettings::OnEnable() {
    if (platform::GameObject* leave = _leaveGameButton.Get())
        leave->SetActive(platform::SceneManager::Of(world()).ActiveSceneName() == kPlayerScene);
}

void QZSettings::ApplyQuality(int platformLevel, int stored) {
    world().DeviceInfo().qualityLevel = platformLevel;
    // The view reads the level back from the device, so this must come after the level is written.
    if (VYR_View_Settings* view = _view.Get()) view->RefreshHighlights();
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        (void)prefs->SetGraphicsSettings(stored);
}

void QZSettings::ChangeGraphicsQuality() {
    const auto* events = world().GetService<platform::ui::EventSystem>();
    const platform::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    if (selected->Name() == "Low") SetLowQuality();
    if (selected->Name() == "Medium") SetMediumQuality();
    if (selected->Name() == "High") SetHighQuality();
}

void QZSettings::TogglePostProcessing() {
    const platform::ui::Toggle* t = _toggle.Get();
    // A missing toggle is stored as 0, like one that is switched off.
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        (void)prefs->SetInt(PreferenceKeys::PostProcessing, t && t->IsOn() ? 1 : 0);
}

void QZSettings::GoToMainMenu() {
    platform::SceneManager::Of(world()).Load(kMainMenuScene);
}

void QZSettings::ChangeImage() {
    platform::ui::Button* button = But.Get();
    platform::ui::Image* image = button ? button->GetComponent<platform::ui::Image>() : nullptr;
    // Once OffSprite is shown the comparison fails, so later calls leave the picture alone.
    if (image && image->Sprite() == OnSprite) image->SetSprite(OffSprite);
}

}  // namespace VYR::Frontend
