// A match scene with heroes placed by hand, for the AI heroes' tests: AI heroes are built from
// the real templates (named so their side comes from the name), with stand-in ability models
// in their kit; an enemy to fight is a player-variant hero, which stands still without input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/world.h"

namespace vyr_test {

class StandInAbility final : public VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor {
  public:
    int requests = 0;

  protected:
    void OnEnable() override {
        Listen(OnAbilityLaunched(), [this] { ++requests; });
    }
};

class AIMatch : public ::testing::Test {
  protected:
    platform::World world;
    VYR::Content::SharedAssets* assets = nullptr;

    void SetUp() override {
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
        assets = VYR::Content::SharedAssets::Of(world);
        VYR::Content::BuildMatchLogic(world);
    }

    /// An AI hero named `name`, its kit `kit` stand-ins long, each preferring `prefers` first.
    VYR::Actor::Hero::VYR_Hero_Actor& AIHero(
        ::Heroes hero, const std::string& name, std::size_t kit = 0,
        VYR_ETargetDescription prefers = VYR_ETargetDescription::Hero) {
        kit_.clear();
        auto t = VYR::Content::HeroObjectTemplate(*assets, hero, VYR::Content::HeroControl::AI);
        t.name = name;
        t.build = [base = t.build, kit, prefers, this](platform::GameObject& o) {
            base(o);
            HeroAbilityList list;
            for (std::size_t i = 0; i < kit; ++i) {
                auto& a = o.AddComponent<StandInAbility>();
                a.SetDefaultTargetingPriority({prefers});
                kit_.push_back(&a);
                list.emplace_back(
                    platform::Ref<VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&a));
            }
            o.GetComponent<VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>()
                ->SetHeroAbilities(std::move(list));
        };
        return *world.Instantiate(t, {}).GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    }

    /// A still enemy hero of `team`, put 2 units beside `near`.
    VYR::Actor::Hero::VYR_Hero_Actor& StillEnemy(::Team team,
                                                 VYR::Actor::Hero::VYR_Hero_Actor& near) {
        const ::Team chosen = assets->loadingData->SelectedTeam;
        assets->loadingData->SelectedTeam = team;
        auto& o =
            world.Instantiate(VYR::Content::HeroObjectTemplate(*assets, ::Heroes::Jelina,
                                                               VYR::Content::HeroControl::Player),
                              {});
        assets->loadingData->SelectedTeam = chosen;
        auto* enemy = o.GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        Agent(*enemy).Warp(near.Transform().Position() + glm::vec3(2.0f, 0.0f, 0.0f));
        return *enemy;
    }

    static platform::NavAgent& Agent(VYR::Actor::Hero::VYR_Hero_Actor& hero) {
        return *hero.ComponentsMap().Agent.Get();
    }

    /// Steps physics-sized frames until simulated time reaches `seconds`.
    void RunUntil(double seconds) {
        while (world.Time().TimeSinceStart() + 1e-9 < seconds) world.Step(0.02f);
    }

    StandInAbility& Kit(std::size_t i) { return *kit_.at(i); }

  private:
    std::vector<StandInAbility*> kit_;
};

}  // namespace vyr_test
