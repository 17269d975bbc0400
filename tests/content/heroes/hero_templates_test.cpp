/*
 * Builds heroes in two ways and checks what each carries. The first test instantiates the content
 * templates for both heroes, each under player and AI control, and compares name, tag, components
 * and authored values against the shared assets; it ends with the list of playable templates. The
 * second calls a hero's factory directly and expects a unit without an initiator. Both tests must
 * install the shared assets into their own world before they ask for them with Of.
 */
#include "content/heroes/hero_templates.h"

#include <gtest/gtest.h>

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/match/shared_assets.h"
#include "factories/hero/VYR_HeroInitiator.h"
#include "movement/VYR_HeroMovement_Controller.h"
#include "movement/VYR_HeroNavigation_Controller.h"
#include "movement/stealth/VYR_HeroStealth_Controller.h"
#include "platform/input/player_input.h"
#include "platform/navigation/nav_agent.h"

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Hero::VYR_Hero_Jelina_Actor;
using VYR::Actor::Hero::VYR_HeroInitiator;

namespace {

TEST(HeroTemplates, PlayerAndAIVariantsOfEachHero) {
    platform::World world;
    // Comparing the message with an empty string, rather than testing success, makes a failed
    // install print its reason.
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    const SharedAssets& assets = *SharedAssets::Of(world);
    struct Case {
        Heroes hero;
        HeroControl control;
        const char* name;
    };
    const Case cases[] = {
        {Heroes::Adae, HeroControl::Player, "Hero_Adae"},
        {Heroes::Jelina, HeroControl::Player, "Hero_Jelina"},
        {Heroes::Adae, HeroControl::AI, "AI_Hero_Adae"},
        {Heroes::Jelina, HeroControl::AI, "AI_Hero_Jelina"},
    };
    for (const Case& c : cases) {
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(assets, c.hero, c.control), {});
        const bool ai = c.control == HeroControl::AI;
        auto* model = o.GetComponent<VYR_Hero_Actor>();
        ASSERT_NE(model, nullptr) << c.name;
        EXPECT_EQ(o.Name(), c.name);
        EXPECT_EQ(o.Tag(), ai ? "Untagged" : "Player") << c.name;
        EXPECT_EQ(model->AI(), ai) << c.name;
        EXPECT_EQ(o.GetComponent<ILaneNPC>() != nullptr, ai) << c.name;
        // Both sides are booleans, so this checks two things at once: Jelina has her own actor
        // type, and Adae does not have it.
        EXPECT_EQ(o.GetComponent<VYR_Hero_Jelina_Actor>() != nullptr, c.hero == Heroes::Jelina)
            << c.name;
        EXPECT_NE(o.GetComponent<VYR_HeroInitiator>(), nullptr) << c.name;
        const HeroObjectSettings& authored = *assets.Hero(c.hero).object;
        EXPECT_EQ(model->Icon(), authored.Icon) << c.name;
        EXPECT_FLOAT_EQ(model->Speed(), authored.Speed) << c.name;
        EXPECT_EQ(model->GoldOnDeath(), authored.GoldOnDeath) << c.name;
        EXPECT_TRUE(model->IsAlive()) << c.name;  // its initiator ran on enable
        // Only the player's variant reads input; both move through an agent and are stealthed
        // in bushes. The model reaches its movement parts through ComponentsMap.
        EXPECT_EQ(o.GetComponent<platform::PlayerInput>() != nullptr, !ai) << c.name;
        EXPECT_NE(o.GetComponent<VYR::Controllers::Stealth::VYR_HeroStealth_Controller>(), nullptr)
            << c.name;
        const auto& map = model->ComponentsMap();
        EXPECT_EQ(map.Agent.Get(), o.GetComponent<platform::NavAgent>()) << c.name;
        EXPECT_EQ(map.HeroNavigationController.Get(),
                  o.GetComponent<VYR::Controllers::Movement::VYR_HeroNavigation_Controller>())
            << c.name;
        EXPECT_EQ(map.HeroMovementController.Get(),
                  o.GetComponent<VYR::Controllers::Movement::VYR_HeroMovement_Controller>())
            << c.name;
        // The equalities above would also hold if both sides were null, so these checks are what
        // prove that the parts exist and were found.
        EXPECT_NE(map.Agent.Get(), nullptr) << c.name;
        EXPECT_NE(map.HeroNavigationController.Get(), nullptr) << c.name;
        EXPECT_NE(map.HeroMovementController.Get(), nullptr) << c.name;
    }
    const auto playable = PlayableHeroTemplates(assets);
    ASSERT_EQ(playable.size(), 2u);
    // The order of the list is part of the expectation, and the names are those of the player
    // variants, without the AI_ prefix.
    EXPECT_EQ(playable[0].name, "Hero_Adae");
    EXPECT_EQ(playable[1].name, "Hero_Jelina");
}

TEST(HeroTemplates, TheFactorysUnitIsABareRegisteredHero) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    const SharedAssets& assets = *SharedAssets::Of(world);
    VYR_Hero_Actor* hero =
        assets.Hero(::Heroes::Jelina)
            .factory->InstantiateWithTemplate(world, *assets.Hero(::Heroes::Jelina).data,
                                              *assets.levelSystem, {1, 0, 2});
    ASSERT_NE(hero, nullptr);
    // Without an initiator on the object, the state checked below has to come from the factory
    // call itself: the AI flag, the entry in the targettable map and the position passed in.
    EXPECT_EQ(hero->gameObject().GetComponent<VYR_HeroInitiator>(), nullptr);
    EXPECT_NE(hero->gameObject().GetComponent<VYR_Hero_Jelina_Actor>(), nullptr);
    EXPECT_TRUE(hero->AI());
    EXPECT_TRUE(assets.targettableMap->IsTarget(hero->gameObject()));
    EXPECT_EQ(hero->transform().Position(), glm::vec3(1, 0, 2));
}

}  // namespace
