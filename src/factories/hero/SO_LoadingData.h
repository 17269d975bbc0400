// The loading data: the front end's choices carried into the match, and the local player's
// hero once it is spawned. One instance for the whole run; it keeps its values across scene
// loads (the front end and the ally picker reset what they own).
#pragma once

#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/Enums.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR {

class SO_LoadingData {
  public:
    ::Team SelectedTeam = ::Team::HEAVEN;  ///< the local player's team
    ::Heroes SelectedHero{};              ///< the local player's hero (the first one unless chosen)
    AILane AIAdaeLane = AILane::Mid;      ///< lane of the AI-driven Adae
    AILane AIJelinaLane = AILane::Mid;    ///< lane of the AI-driven Jelina
    std::vector<std::string> allyHeroes;  ///< heroes chosen as allies on the front end

    /// The local hero's scene object; null before SaveLocalPlayer or once it is destroyed.
    platform::GameObject* LocalPlayer() const { return _localPlayer.Get(); }
    /// The local hero's model; null before SaveLocalPlayer or once it is destroyed.
    Actor::Hero::VYR_Hero_Actor* LocalPlayerActor() const { return _localPlayerActor.Get(); }
    /// (). Raised by SaveLocalPlayer.
    platform::Event<>& OnHeroLoaded() { return _onHeroLoaded; }

    void SetHumanTeam() { SelectedTeam = ::Team::HEAVEN; }
    void SetEvilTeam() { SelectedTeam = ::Team::HELL; }

    /// Records `localPlayer` and its hero model, then raises OnHeroLoaded. An object without a
    /// hero model is a caller mistake: it asserts (release builds log it, record nothing and
    /// raise nothing, so listeners never bind to a missing hero).
    void SaveLocalPlayer(platform::GameObject& localPlayer);

  private:
    platform::Ref<platform::GameObject> _localPlayer;
    platform::Ref<Actor::Hero::VYR_Hero_Actor> _localPlayerActor;
    platform::Event<> _onHeroLoaded;
};

/// "Adae" or "Jelina": the name the hero's object templates contain.
const char* HeroName(::Heroes hero);

}  // namespace VYR
