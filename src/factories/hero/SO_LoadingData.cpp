/*
 * Stores the local hero before announcing it, and turns hero values into names.
 */
#include "factories/hero/SO_LoadingData.h"

#include "platform/log/assert.h"

namespace VYR {

void SO_LoadingData::SaveLocalPlayer(platform::GameObject& localPlayer) {
    auto* actor = localPlayer.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!VYR_ASSERT(actor, "SaveLocalPlayer: \"" + localPlayer.Name() + "\" has no hero model"))
        return;
    _localPlayer = &localPlayer;
    _localPlayerActor = actor;
    // Raised last, so listeners can already read both the object and its actor.
    _onHeroLoaded.Raise();
}

const char* HeroName(::Heroes hero) {
    switch (hero) {
        case ::Heroes::Adae:
            return "Adae";
        case ::Heroes::Jelina:
            return "Jelina";
    }
    // Reached only by a value cast from outside the enumeration.
    return "";
}

}  // namespace VYR
