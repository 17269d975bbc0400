// The real hero templates carry the abilities wrapper last: on an AI hero it initializes the
// ability models once the hero is set up; the player's wait for the ability bar.
#include <gtest/gtest.h>

#include "abilities/VYR_Abs_Hero_PassiveAbility_Controller.h"
#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "content/heroes/hero_templates.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "platform/scene/world.h"

namespace {

using namespace VYR::Content;
using VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller;

// Adds nothing to the base; a concrete model type is all that KitController's template argument
// and the wrapper's ability list need.
class KitAbility final : public VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor {};

// Counts the Initialize calls and does no ability work of its own: CancelAbility is empty and the
// main coroutine ends without waiting for anything.
class KitController final
    : public VYR::Controllers::Abilities::VYR_Abs_Hero_PassiveAbility_Controller<KitAbility> {
  public:
    int initializes = 0;
    void Initialize() override { ++initializes; }
    void CancelAbility() override {}

  protected:
    platform::Routine _AbilityMainCoroutine() override { co_return; }
};

TEST(AIHeroAbilities, AnAIHerosControllersRunTheirInitializeWhenItIsSetUp) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    SharedAssets& assets = *SharedAssets::Of(world);
    BuildMatchLogic(world);
    for (HeroControl control : {HeroControl::AI, HeroControl::Player}) {
        const bool ai = control == HeroControl::AI;
        SCOPED_TRACE(ai ? "AI" : "Player");
        platform::ObjectTemplate hero = HeroObjectTemplate(assets, Heroes::Adae, control);
        KitController* controller = nullptr;
        // The init-capture copies the template's build function before the assignment replaces it,
        // so base(o) runs the real build and not this lambda again. controller is captured by
        // reference, which holds because the hero is instantiated within the same loop pass.
        hero.build = [base = hero.build, &controller](platform::GameObject& o) {
            base(o);
            auto& model = o.AddComponent<KitAbility>();
            controller = &o.AddComponent<KitController>();
            auto* wrapper = o.GetComponent<VYR_HeroAbilitiesWrapper_Controller>();
            ASSERT_NE(wrapper, nullptr);
            wrapper->SetHeroAbilities(
                {platform::Ref<VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor>(&model)});
        };
        world.Instantiate(hero, {});
        world.Step(1.0f / 60);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->initializes, ai ? 1 : 0);
        // The second frame would expose an initialization repeated on every update: the AI count
        // has to stay at 1 and the player's at 0.
        world.Step(1.0f / 60);
        EXPECT_EQ(controller->initializes, ai ? 1 : 0) << "once";
    }
}

}  // namespace
