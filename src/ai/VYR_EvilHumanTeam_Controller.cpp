/*
 * Sets a hero's team from marks in its name as the component starts; a name without a mark leaves
 * the team unchanged.
 */
#include "ai/VYR_EvilHumanTeam_Controller.h"

#include <array>
#include <utility>

#include "platform/scene/game_object.h"

namespace VYR::Actor::AI {

std::optional<::Team> TeamFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ::Team>, 4> kMarks{{
        {"AdaeHuman", ::Team::HEAVEN},
        {"AdaeEvil", ::Team::HELL},
        {"JelinaHuman", ::Team::HEAVEN},
        {"JelinaEvil", ::Team::HELL},
    }};
    std::optional<::Team> team;
    // Runs through all marks without stopping, so a name holding both "AdaeHuman" and "JelinaEvil"
    // ends up as HELL. The search is case-sensitive and finds a mark anywhere in the name.
    for (const auto& [mark, side] : kMarks)
        if (name.find(mark) != std::string_view::npos) team = side;
    return team;
}

void VYR_EvilHumanTeam_Controller::Start() {
    if (!_actorModel) _actorModel = GetComponent<Hero::VYR_Hero_Actor>();
    if (_actorName.empty()) _actorName = gameObject().Name();
    if (auto* hero = _actorModel.Get())
        if (const auto team = TeamFromName(_actorName)) hero->SetTeam(*team);
}

}  // namespace VYR::Actor::AI
