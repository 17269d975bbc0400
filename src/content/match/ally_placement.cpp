/*
 * Creates the AI heroes of a match, with one helper doing the work for allies and opponent alike.
 * The side is passed through the shared loading data: the helper overwrites the selected team
 * before it instantiates a hero. Both public functions therefore save the player's choice first
 * and write it back once their heroes exist.
 */
#include "content/match/ally_placement.h"

#include <array>
#include <string>

#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"

namespace VYR::Content {

namespace {

constexpr std::array<std::pair<::Team, const char*>, 2> kSides{
    {{::Team::HEAVEN, "Human"}, {::Team::HELL, "Evil"}}};

// Leaves SelectedTeam set to `team`, so the caller must restore it. The assignment has to come
// before Instantiate, because the new hero's spawn side is read from there.
platform::GameObject& PlaceAIHero(platform::World& world, SharedAssets& assets, ::Heroes hero,
                                  ::Team team, const char* mark, const std::string& suffix) {
    platform::ObjectTemplate t = HeroObjectTemplate(assets, hero, HeroControl::AI);
    t.name = HeroTemplateName(hero, HeroControl::AI) + mark + suffix;
    assets.loadingData->SelectedTeam = team;
    return world.Instantiate(t, glm::vec3(0.0f));
}

}  // namespace

std::vector<platform::GameObject*> PlaceAllies(platform::World& world, SharedAssets& assets) {
    std::vector<platform::GameObject*> placed;
    SO_LoadingData& loading = *assets.loadingData;
    const ::Team chosen = loading.SelectedTeam;
    // Copied: placing a hero must not change the list being read.
    const std::vector<std::string> names = loading.allyHeroes;
    for (const std::string& name : names) {
        for (const ::Heroes hero : {::Heroes::Adae, ::Heroes::Jelina}) {
            // A substring test: a name containing both heroes' names places both, one containing
            // neither places none, and a repeated name places its heroes again.
            if (name.find(HeroName(hero)) == std::string::npos) continue;
            for (const auto& [team, mark] : kSides)
                placed.push_back(&PlaceAIHero(world, assets, hero, team, mark, ""));
        }
    }
    loading.SelectedTeam = chosen;
    return placed;
}

platform::GameObject* PlaceOpponent(platform::World& world, SharedAssets& assets) {
    SO_LoadingData& loading = *assets.loadingData;
    if (loading.allyHeroes.empty()) return nullptr;
    const ::Team chosen = loading.SelectedTeam;
    // Picks the other side: HEAVEN takes entry 1 (HELL, "Evil"), any other choice takes entry 0.
    const auto& [team, mark] = kSides[chosen == ::Team::HEAVEN ? 1 : 0];
    platform::GameObject& opponent =
        PlaceAIHero(world, assets, loading.SelectedHero, team, mark, "Opponent");
    loading.SelectedTeam = chosen;
    return &opponent;
}

}  // namespace VYR::Content
