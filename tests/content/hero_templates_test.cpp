/*
 * Builds heroes in the two ways a match can and checks what ends up on the object. The first test
 * instantiates the template for each pairing of hero and control and compares name, tag,
 * components and stats with the authored settings. The second asks a hero's factory for a unit,
 * which comes without an initiator but is already registered as a target. Both need
 * SharedAssets::Install first, because templates and factories take their data from it.
 */
#include "content/heroes/hero_templates.h"

#include <gtest/gtest.h>

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/match/shared_assets.h"
#include "factories/hero/VYR_HeroInitiator.h"

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actor::Hero::VYR_Hero_Jelina_Actor;
using VYR::Actor::Hero::VYR_HeroInitiator;

namespace {

TEST(HeroTemplates, PlayerAndAIVariantsOfEachHero) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR), "");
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
        // All four objects stay in the same world, so a variant must also come out right with
        // others already present.
        platform::GameObject& o =
            world.Instantiate(HeroObjectTemplate(assets, c.hero, c.control), {});
        const bool ai = c.control == HeroControl::AI;
        auto* model = o.GetComponent<VYR_Hero_Actor>();
        ASSERT_NE(model, nullptr) << c.name;
        EXPECT_EQ(o.Name(), c.name);
        EXPECT_EQ(o.Tag(), ai ? "Untagged" : "Player") << c.name;
        EXPECT_EQ(model->AI(), ai) << c.name;
        // Comparing the presence test with a bool checks both directions: AI heroes must have the
        // lane component and player heroes must not.
        EXPECT_EQ(o.GetComponent<ILaneNPC>() != nullptr, ai) << c.name;
        // The base type finds a model on each hero, so only this check shows that Jelina gets her
        // own class and Adae does not.
        EXPECT_EQ(o.GetComponent<VYR_Hero_Jelina_Actor>() != nullptr, c.hero == Heroes::Jelina)
            << c.name;
        EXPECT_NE(o.GetComponent<VYR_HeroInitiator>(), nullptr) << c.name;
        // Expected stats come from the loaded settings, so rebalancing the data files does not
        // break the test.
        const HeroObjectSettings& authored = *assets.Hero(c.hero).object;
        EXPECT_EQ(model->Icon(), authored.Icon) << c.name;
        EXPECT_FLOAT_EQ(model->Speed(), authored.Speed) << c.name;
        EXPECT_EQ(model->GoldOnDeath(), authored.GoldOnDeath) << c.name;
        EXPECT_TRUE(model->IsAlive()) << c.name;  // its initiator ran on enable
    }
    // Only the player variants are offered for play, and their order is part of what is checked.
    const auto playable = PlayableHeroTemplates(assets);
    ASSERT_EQ(playable.size(), 2u);
    EXPECT_EQ(playable[0].name, "Hero_Adae");
    EXPECT_EQ(playable[1].name, "Hero_Jelina");
}

TEST(HeroTemplates, TheFactorysUnitIsABareRegisteredHero) {
    platform::World world;
    ASSERT_EQ(SharedAssets::Install(world, VYR_DATA_DIR), "");
    const SharedAssets& assets = *SharedAssets::Of(world);
    // The position is passed to the factory and read back at the end; 1, 0 and 2 are exact as
    // floats, so a plain comparison will do.
    VYR_Hero_Actor* hero = assets.jelina.factory->InstantiateWithTemplate(
        world, *assets.jelina.data, *assets.levelSystem, {1, 0, 2});
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->gameObject().GetComponent<VYR_HeroInitiator>(), nullptr);
    EXPECT_NE(hero->gameObject().GetComponent<VYR_Hero_Jelina_Actor>(), nullptr);
    EXPECT_TRUE(hero->AI());
    EXPECT_TRUE(assets.targettableMap->IsTarget(hero->gameObject()));
    EXPECT_EQ(hero->transform().Position(), glm::vec3(1, 0, 2));
}

}  // namespace
