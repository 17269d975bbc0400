/*
 * Finds the loader object by name and hands over to it; the delay and the target scene belong to
 * that LoadScene component.
 */
#include "frontend/splash/SplashScreenScript.h"

#include "frontend/splash/LoadScene.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void SplashScreenScript::Start() {
    platform::GameObject* loader = world().Find(kLoaderName);
    LoadScene* load = loader ? loader->GetComponent<LoadScene>() : nullptr;
    // Covers both a missing object and one without the component.
    if (!load) {
        platform::Log::Error(gameObject().Name() + ": no \"LoadScene\" object to load the game");
        return;
    }
    load->Load();
}

}  // namespace VYR::Frontend
