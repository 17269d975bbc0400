/*
 * Puts the computer-driven heroes of a match into the world: allies on both sides, an opponent
 * copy of the player's hero, or a passive sparring partner. All three go through PlaceHero, which
 * passes the side to the hero initiator by overwriting SelectedTeam in the shared loading data.
 * Each public function therefore saves the player's choice first and writes it back after its last
 * placement.
 */
#include "content/match/ally_placement.h"

#include <array>
#include <string>

#include "ai/VYR_SparringPartner_Controller.h"
#include "content/heroes/hero_catalogue.h"
#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"

namespace VYR::Content {

namespace {

// Order matters: PlaceOpponent indexes this table, with HEAVEN at 0 and HELL at 1. The text
// becomes part of the object's name.
constexpr std::array<std::pair<::Team, const char*>, 2> kSides{
    {{::Team::HEAVEN, "Human"}, {::Team::HELL, "Evil"}}};

/// The hero is placed by the initiator on a free spawn point of `team` (the selected team while
/// it is made); the caller restores the choice.
platform::GameObject& PlaceHero(platform::World& world, SharedAssets& assets, ::Heroes hero,
                                HeroControl control, ::Team team, const std::string& name) {
    platform::ObjectTemplate t = HeroObjectTemplate(assets, hero, control);
    t.name = name;
    // Must be set before Instantiate, since the side is read while the hero is made.
    assets.loadingData->SelectedTeam = team;
    return world.Instantiate(t, glm::vec3(0.0f));
}

platform::GameObject& PlaceAIHero(platform::World& world, SharedAssets& assets, ::Heroes hero,
                                  ::Team team, const char* mark, const std::string& suffix) {
    return PlaceHero(world, assets, hero, HeroControl::AI, team,
                     HeroTemplateName(hero, HeroControl::AI) + mark + suffix);
}

}  // namespace

std::vector<platform::GameObject*> PlaceAllies(platform::World& world, SharedAssets& assets) {
    std::vector<platform::GameObject*> placed;
    SO_LoadingData& loading = *assets.loadingData;
    const ::Team chosen = loading.SelectedTeam;
    // Copied: placing a hero must not change the list being read.
    const std::vector<std::string> names = loading.allyHeroes;
    for (const std::string& name : names) {
        for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
            const ::Heroes hero = entry.hero;
            // A substring match, so a longer name still selects its hero, and a name containing
            // two hero names places both. Each match makes two objects, HEAVEN's first: two names
            // with one hero each give four.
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
    // Picks the side opposite the player: a HEAVEN player takes entry 1, so the copy joins HELL
    // and its name ends in EvilOpponent.
    const auto& [team, mark] = kSides[chosen == ::Team::HEAVEN ? 1 : 0];
    platform::GameObject& opponent =
        PlaceAIHero(world, assets, loading.SelectedHero, team, mark, "Opponent");
    loading.SelectedTeam = chosen;
    return &opponent;
}

platform::GameObject* PlaceSparringPartner(platform::World& world, SharedAssets& assets,
                                           const platform::GameObject& localHero) {
    SO_LoadingData& loading = *assets.loadingData;
    const ::Team chosen = loading.SelectedTeam;
    const ::Heroes kind = NextHero(loading.SelectedHero);
    platform::GameObject& partner =
        PlaceHero(world, assets, kind, HeroControl::Dummy, OpposingTeam(chosen),
                  HeroTemplateName(kind, HeroControl::Dummy));
    loading.SelectedTeam = chosen;
    const platform::Transform& at = localHero.transform();
    // Taken once, so the place does not follow the hero later. From (10, 0, 4) with forward (0, 0,
    // 1) it is (10, 0, 6.5).
    partner.AddComponent<Actor::AI::VYR_SparringPartner_Controller>().place =
        at.Position() + at.Forward() * kSparringDistance;
    return &partner;
}

}  // namespace VYR::Content
