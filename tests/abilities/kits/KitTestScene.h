// Heroes made by the real hero templates and data (kits included) on the movement tests' small
// navmesh, with physics, and a spawn point per side.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/shared_assets.h"
#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "movement/MovementTestScene.h"
#include "platform/physics/physics_world.h"

namespace kit_test {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;
using VYR::Content::HeroControl;
using VYR::Content::SharedAssets;

inline constexpr float kFrame = 0.02f;  // one physics step per frame
inline const glm::vec3 kHeavenHome{-20, 0, 0};
inline const glm::vec3 kHellHome{-20, 0, -20};

struct KitScene : movement_test::MovementScene {
    SharedAssets* assets = nullptr;

    KitScene() {
        AddNavigation();
        platform::PhysicsWorld::Of(world);
        EXPECT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = SharedAssets::Of(world);
        for (const auto& [team, at] :
             {std::pair{::Team::HEAVEN, kHeavenHome}, {::Team::HELL, kHellHome}}) {
            platform::ObjectTemplate point{
                "SpawnPoint", [this, team = team](platform::GameObject& o) {
                    auto& p = o.AddComponent<VYR::Spawning::VYR_HeroSpawnPosition_Controller>();
                    p.HeroSpawnPositionsMap = assets->heroSpawnPositions;
                    p.SpawnPosition().Team = team;
                }};
            world.Instantiate(point, at);
        }
    }

    /// A hero of `team` made by its object template, then placed at `at` facing +x.
    VYR_Hero_Actor& Spawn(::Heroes which, ::Team team, HeroControl control, const glm::vec3& at) {
        assets->loadingData->SelectedTeam = team;
        platform::GameObject& o =
            world.Instantiate(VYR::Content::HeroObjectTemplate(*assets, which, control), {});
        Frames(1);
        auto& hero = *o.GetComponent<VYR_Hero_Actor>();
        Navigation(hero).TeleportCharacter(at);
        Movement(hero).RotateHeroInDirection({1, 0});
        Frames(1);
        return hero;
    }

    /// The kit ability of `hero` at `index` (HeroAbilities), or its generic one.
    template <class Model>
    static Model& Kit(VYR_Hero_Actor& hero, std::size_t index) {
        EXPECT_LT(index, hero.HeroAbilities().size());
        auto* m = dynamic_cast<Model*>(hero.HeroAbilities().at(index).Get());
        EXPECT_NE(m, nullptr) << index;
        return *m;
    }
    template <class Model>
    static Model& Generic(VYR_Hero_Actor& hero, std::size_t index) {
        auto* m = dynamic_cast<Model*>(hero.GenericAbility().at(index).Get());
        EXPECT_NE(m, nullptr) << index;
        return *m;
    }

    /// The ability of `hero` bound to the input slot named `slot` ("C1", "AA", "S", ...).
    static VYR_Abs_HeroAbility_Actor& InSlot(VYR_Hero_Actor& hero, const std::string& slot) {
        for (const auto* list :
             {&hero.HeroAbilities(), &hero.GenericAbility(), &hero.AutoAttacks()})
            for (const auto& a : *list)
                if (a->InputButtonType() && a->InputButtonType()->InputName == slot) return *a;
        ADD_FAILURE() << "no ability in " << slot;
        return *hero.AutoAttacks().front();
    }

    /// Casts as the ability bar and the AI do: a launch request on the model.
    static void Cast(VYR_Abs_HeroAbility_Actor& ability, glm::vec2 direction = {1, 0}) {
        if (VYR_Hero_Actor* hero = ability.HeroActor()) hero->SetAbilityLaunchDirection(direction);
        ability.SetIsLaunched(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    /// Steps until `done` holds (at most `limit` seconds); the seconds it took.
    template <class Fn>
    float Until(Fn done, float limit = 20.0f) {
        float t = 0.0f;
        while (!done() && t < limit) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }
};

}  // namespace kit_test
