#include "frontend/splash/LoadScene.h"

#include "core/settings/PlayerPreferences.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Frontend {

void LoadScene::Awake() {
    PlayerPreferences* prefs = PlayerPreferences::Of(world());
    if (!prefs || prefs->GetInt(PreferenceKeys::FirstTimeLoad) != 0) return;
    // A failed write is already warned about by the store; the values hold for this run.
    (void)prefs->SetInt(PreferenceKeys::PostProcessing, 1);
    (void)prefs->SetInt(PreferenceKeys::FirstTimeLoad, 1);
}

void LoadScene::Load() {
    Invoke([this] { LoadNow(); }, delay);
}

void LoadScene::LoadNow() {
    platform::SceneManager::Of(world()).Load(sceneName);
}

}  // namespace VYR::Frontend
