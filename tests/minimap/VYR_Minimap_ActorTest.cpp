// The minimap model's setter rules: which properties raise which events.
#include <gtest/gtest.h>

#include "minimap/VYR_Minimap_Actor.h"
#include "platform/scene/world.h"

using VYR::MOBAGame::Minimap::VYR_Minimap_Actor;

namespace {

// Subscribes to the minimap actor's three events before a test body runs, and records what each
// one delivers. Tests then call setters and compare the records: zoom reports changes, a ping
// fires on every true, and the ping limit fires when it goes from false to true. The other setters
// tested here must leave the records untouched.
class MinimapActor : public ::testing::Test {
  protected:
    MinimapActor() : actor(world.CreateObject("Minimap").AddComponent<VYR_Minimap_Actor>()) {
        subscriptions.push_back(actor.OnZoom().Subscribe([this](bool z) { zooms.push_back(z); }));
        subscriptions.push_back(actor.OnPinged().Subscribe([this] {
            ++pinged;
            // The flag is read inside the callback because it is false again once the setter
            // returns.
            flagWhilePinged = actor.HasPinged();
        }));
        subscriptions.push_back(actor.OnMaxPingReached().Subscribe([this] { ++limits; }));
    }
    // The order of these members matters: the actor lives in the world, so the world must be built
    // first, and the subscriptions are destroyed before it.
    platform::World world;
    VYR_Minimap_Actor& actor;
    std::vector<platform::Subscription> subscriptions;
    std::vector<bool> zooms;
    int pinged = 0;
    bool flagWhilePinged = false;
    int limits = 0;
};

TEST_F(MinimapActor, IsZoomedRaisesOnZoomOnlyWhenItChanges) {
    actor.SetIsZoomed(true);
    actor.SetIsZoomed(true);
    actor.SetIsZoomed(false);
    EXPECT_EQ(zooms, (std::vector<bool>{true, false}));
}

TEST_F(MinimapActor, HasPingedIsAPulseAndFalseDoesNothing) {
    actor.SetHasPinged(false);
    EXPECT_EQ(pinged, 0);
    actor.SetHasPinged(true);
    // Raises again, unlike a repeated zoom, because the flag has already dropped back after the
    // first call.
    actor.SetHasPinged(true);
    EXPECT_EQ(pinged, 2);
    EXPECT_TRUE(flagWhilePinged);
    EXPECT_FALSE(actor.HasPinged());
}

TEST_F(MinimapActor, ReachingThePingLimitRaisesOnceAndClearingRaisesNothing) {
    actor.SetHasReachedPingLimit(true);
    actor.SetHasReachedPingLimit(true);
    EXPECT_EQ(limits, 1);
    actor.SetHasReachedPingLimit(false);
    EXPECT_FALSE(actor.HasReachedPingLimit());
    EXPECT_EQ(limits, 1);
    // Clearing re-arms the event, so this second rise brings the count from 1 to 2.
    actor.SetHasReachedPingLimit(true);
    EXPECT_EQ(limits, 2);
}

TEST_F(MinimapActor, TheOtherPropertiesRaiseNothing) {
    actor.SetPingCount(3);
    actor.SetPreviousPingIndex(2);
    actor.SetSelectedMobaPing(VYR::MOBAGame::Minimap::EMobaPing::Danger);
    actor.SetSpamPingLimit(7);
    actor.SetIsEnlarged(true);
    actor.SetLastPingPosition({1, 2, 3});
    EXPECT_TRUE(zooms.empty());
    // Both counters only grow, so a sum of zero proves that neither event was raised.
    EXPECT_EQ(pinged + limits, 0);
    EXPECT_EQ(actor.PingCount(), 3);
    EXPECT_TRUE(actor.IsEnlarged());
    // Enlarged and zoomed are separate states; setting the first above must not set the second.
    EXPECT_FALSE(actor.IsZoomed());
}

TEST_F(MinimapActor, StartsWithTheDefaults) {
    // Exact comparison works here because these values have exact binary forms.
    EXPECT_EQ(actor.PenalityDelay(), 15.0f);
    EXPECT_EQ(actor.CountResetDelay(), 5.0f);
    EXPECT_EQ(actor.SpamPingLimit(), 5);
    EXPECT_EQ(actor.PreviousPingIndex(), 0);
    EXPECT_EQ(actor.SelectedMobaPing(), VYR::MOBAGame::Minimap::EMobaPing::None);
    EXPECT_EQ(actor.ZoomedScale(), glm::vec3(1.5f, 1.5f, 1.0f));
    EXPECT_EQ(actor.ZoomedToTheRightScale(), glm::vec3(3.0f, 3.0f, 1.0f));
}

}  // namespace
