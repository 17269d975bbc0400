// The river monster's stun: one second from the last raise, frozen and marked while it lasts.
#include <gtest/gtest.h>

#include "jungle/RiverMonsterTestWorld.h"
#include "platform/animation/animator.h"

namespace vyr_test {
namespace {

class CrowdControlTest : public RiverMonsterTest {};

TEST_F(CrowdControlTest, ARaiseWithinTheSecondRestartsItAndTheLookFollows) {
    VYR_RiverMonster_Actor& monster = SpawnMonster();
    auto* animator = monster.GetComponent<platform::Animator>();
    platform::GameObject* text = nullptr;
    for (platform::Transform* child : monster.gameObject().transform().Children())
        if (child->gameObject().Name() == "StunText") text = &child->gameObject();
    ASSERT_TRUE(animator && text);
    EXPECT_FALSE(text->ActiveSelf());

    monster.SetIsStun(true);
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    EXPECT_TRUE(text->ActiveSelf());
    world.Advance(0.6, 0.02f);
    monster.SetIsStun(true);  // again: one second from now
    world.Advance(0.8, 0.02f);
    EXPECT_TRUE(monster.IsStun()) << "1.4 s after the first raise, 0.8 s after the second";
    world.Advance(0.3, 0.02f);
    EXPECT_FALSE(monster.IsStun());
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    EXPECT_FALSE(text->ActiveSelf());
}

}  // namespace
}  // namespace vyr_test
