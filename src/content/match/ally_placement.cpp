#include "content/match/ally_placement.h"

#include <array>
#include <string>

#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"

namespace VYR::Content {

std::vector<platform::GameObject*> PlaceAllies(platform::World& world, SharedAssets& assets) {
    std::vector<platform::GameObject*> placed;
    SO_LoadingData& loading = *assets.loadingData;
    const ::Team chosen = loading.SelectedTeam;
    constexpr std::array<std::pair<::Team, const char*>, 2> kSides{
        {{::Team::HEAVEN, "Human"}, {::Team::HELL, "Evil"}}};
    // Copied: placing a hero must not change the list being read.
    const std::vector<std::string> names = loading.allyHeroes;
    for (const std::string& name : names) {
        for (const ::Heroes hero : {::Heroes::Adae, ::Heroes::Jelina}) {
            if (name.find(HeroName(hero)) == std::string::npos) continue;
            for (const auto& [team, mark] : kSides) {
                platform::ObjectTemplate t = HeroObjectTemplate(assets, hero, HeroControl::AI);
                t.name = HeroTemplateName(hero, HeroControl::AI) + mark;
                loading.SelectedTeam = team;
                placed.push_back(&world.Instantiate(t, glm::vec3(0.0f)));
            }
        }
    }
    loading.SelectedTeam = chosen;
    return placed;
}

}  // namespace VYR::Content
