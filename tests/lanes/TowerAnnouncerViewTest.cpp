// The tower's feeder of the announcer's record, and its test operation death().
#include <gtest/gtest.h>

#include "combat/CombatTestSupport.h"
#include "lanes/views/VYR_Tower_Announcer_View.h"

namespace vyr_test {
namespace {

using VYR::Views::Tower::VYR_Tower_Announcer_View;

// Puts the announcer view on a tower with a fresh record and checks what the tower's fall writes
// there. The view's death() only lowers the tower to one hit point; the test then sets zero itself
// to make it fall. The record is shared, so the test reads the same object the view fills.
class TowerAnnouncerViewTest : public CombatTest {
  protected:
    void SetUp() override {
        tower = &MakeFighter("Tower", 800, ::Team::HELL);
        tower->SetTargetDescription(VYR_ETargetDescription::Tower);
        view = &tower->gameObject().AddComponent<VYR_Tower_Announcer_View>();
        view->_announcementData = data;
    }
    std::shared_ptr<VYR::Events::VYR_SO_Announcer_Data> data =
        std::make_shared<VYR::Events::VYR_SO_Announcer_Data>();
    TestFighter* tower = nullptr;
    VYR_Tower_Announcer_View* view = nullptr;
};

TEST_F(TowerAnnouncerViewTest, DeathBringsTheTowerToOneHitPointOneHitFromFalling) {
    view->death();
    EXPECT_EQ(tower->HitPoint(), 1);
    EXPECT_TRUE(tower->IsAlive());
    EXPECT_EQ(data->lastEnemyHitNameForTower, "");
}

TEST_F(TowerAnnouncerViewTest, ItsFallNamesTheLastUnitItHit) {
    TestFighter& adae = MakeFighter("Adae", 100, ::Team::HEAVEN);
    // Set before the fall, because the name is taken from the tower's last enemy hit.
    tower->SetLastEnemyHit(&adae);
    view->death();
    tower->SetHitPoint(0);
    EXPECT_EQ(data->lastEnemyHitNameForTower, "Adae");
}

}  // namespace
}  // namespace vyr_test
