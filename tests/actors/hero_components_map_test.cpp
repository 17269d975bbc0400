// The hero's components map hands out its siblings typed by the interfaces their readers use.
#include <gtest/gtest.h>

#include <vector>

#include "actors/hero/VYR_HeroComponents_Map.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/scene/world.h"

namespace {

using namespace VYR::Actor::Hero;

// Both a component and a movement interface, so it can sit on an object and fill the map's slot.
// It records only direction turns; the other calls do nothing.
class TurnRecorder final : public platform::Component, public IHeroMovement {
  public:
    std::vector<glm::vec2> turns;

    void TranslateHero(float, float) override {}
    void RotateHeroToTarget(const glm::vec3&) override {}
    void RotateHeroInDirection(glm::vec2 direction) override { turns.push_back(direction); }
    void SetRotationSpeed(float) override {}
    void ResetRotationSpeed() override {}
};

struct HeroComponentsMapTest : ::testing::Test {
    platform::World world;
    // Initialised from the world, so it must stay declared after it.
    VYR_Hero_Actor& hero = world.CreateObject("hero").AddComponent<VYR_Hero_Actor>();
};

TEST_F(HeroComponentsMapTest, MappedOrOwnTakesTheSlotThenTheHerosOwnComponent) {
    // An empty slot and no component on the hero give null, so callers must check the result.
    EXPECT_EQ(MappedOrOwn(hero.ComponentsMap().HeroMovementController, hero), nullptr);

    auto& own = hero.gameObject().AddComponent<TurnRecorder>();
    EXPECT_EQ(MappedOrOwn(hero.ComponentsMap().HeroMovementController, hero), &own);

    platform::GameObject& elsewhere = world.CreateObject("movement");
    auto& mapped = elsewhere.AddComponent<TurnRecorder>();
    // The hero still has its own component here, so the result below shows that a filled slot
    // wins.
    hero.ComponentsMap().HeroMovementController = &mapped;
    IHeroMovement* movement = MappedOrOwn(hero.ComponentsMap().HeroMovementController, hero);
    ASSERT_EQ(movement, &mapped);
    movement->RotateHeroInDirection({1.0f, 0.0f});  // through the interface, no cast
    EXPECT_EQ(mapped.turns, (std::vector<glm::vec2>{{1.0f, 0.0f}}));

    world.Destroy(elsewhere);
    world.Step(0.02f);
    // The destroyed component empties the slot by itself, and the lookup falls back to the hero's
    // own one.
    EXPECT_EQ(hero.ComponentsMap().HeroMovementController.Get(), nullptr);
    EXPECT_EQ(MappedOrOwn(hero.ComponentsMap().HeroMovementController, hero), &own);
}

}  // namespace
