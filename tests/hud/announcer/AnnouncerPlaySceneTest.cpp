// The announcer on the real play scene, run headless: the match's death channel and record
// reach it, and a hero's real death shows the first blood title with both heroes' portraits.
#include <gtest/gtest.h>

#include "actors/hero/VYR_Hero_Actor.h"
#include "combat/hero/VYR_Hero_Announcer_View.h"
#include "content/match/shared_assets.h"
#include "content/play/play_scene.h"
#include "platform/scene/world.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;

constexpr float kFrame = 1.0f / 60.0f;

class AnnouncerPlaySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = ::Heroes::Adae;
        o.sparringPartner = true;
        scene = BuildPlayScene(world, o);
        ASSERT_TRUE(scene.hero) << scene.error;
        ASSERT_TRUE(scene.sparringPartner);
        Run(0.5f);
    }
    void Run(float seconds) {
        // Steps whole frames until the time is reached. Rounding in the sum can add one more
        // frame, so callers shouldn't count on an exact number.
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }

    platform::World world;
    PlayScene scene;
};

TEST_F(AnnouncerPlaySceneTest, TheMatchsChannelAndRecordReachTheAnnouncerAndItsFeeders) {
    const SharedAssets& assets = *SharedAssets::Of(world);
    ASSERT_TRUE(scene.announcer.deathTitle);
    // Compares pointers: announcer and match must hold the same object, since an equal copy would
    // never hear the match's deaths.
    EXPECT_EQ(scene.announcer.deathTitle->ListenedChannel(), assets.deathEvent);
    EXPECT_TRUE(assets.deathEvent->IsRegistered(scene.announcer.deathTitle.Get()));
    EXPECT_EQ(scene.announcer.textAnnouncer->_announcerData, assets.announcerData);
    const auto* feeder = scene.hero->GetComponent<VYR::Views::Hero::VYR_Hero_Announcer_View>();
    ASSERT_TRUE(feeder);
    EXPECT_EQ(feeder->_announcementData, assets.announcerData);
}

TEST_F(AnnouncerPlaySceneTest, TheSparringPartnersDeathByTheLocalHeroIsFirstBlood) {
    auto* local = scene.hero->GetComponent<VYR_Hero_Actor>();
    auto* partner = scene.sparringPartner->GetComponent<VYR_Hero_Actor>();
    // Has to come before the hit points reach zero, because the death is announced during that
    // call and the title needs a killer by then.
    partner->SetLastAttacker(local);  // the hit the enemy attackers' list records
    partner->SetHitPoint(0);
    const auto& title = *scene.announcer.deathTitle;
    EXPECT_TRUE(title._titleContainer->ActiveInHierarchy());
    EXPECT_EQ(title._localizedTitleText->GetComponent<platform::ui::Text>()->GetText(),
              "First Blood!");
    EXPECT_EQ(title._killerUnitThumbnail->Sprite(), "icons/heroes/adae");
    // Read from the partner itself, so the check holds whichever hero the scene picks for it.
    EXPECT_EQ(title._deadUnitThumbnail->Sprite(), partner->Icon());
    EXPECT_TRUE(SharedAssets::Of(world)->announcerData->heroIsKilled);
}

}  // namespace
