#include "factories/hero/SO_LoadingData.h"

#include "core/types/EnumNames.h"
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
    // The names are string literals (EnumNames.h), so the view ends in a terminating zero.
    const std::string_view name = ToString(hero);
    return name.empty() ? "" : name.data();
}

}  // namespace VYR
