// The ability views in a match: every ability of every presented hero has its view, a real cast
// of the local hero plays it, a headless match has none, and the heroes' sounds are the game's
// clips by name.
#include "content/presentation/hero_ability_views.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"
#include "actors/abilities/jelina/VYR_Jelina_QueenOfFire_Actor.h"
#include "content/match/match_session.h"
#include "content/presentation/figure_animation.h"
#include "content/presentation/presented_match.h"
#include "hud/abilityviews/HeroAbilityViewParts.h"
#include "hud/abilityviews/VYR_Adae_C3_View.h"
#include "platform/scene/world.h"

namespace vyr_test {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;
using VYR::Views::Abilities::HeroAbilityViewParts;

/// The clips the game's sound device plays.
const std::set<std::string> kClipNames = {
    "impact",     "whoosh",     "dash",          "shield",      "warp",         "burn",
    "fire_loop",  "recall_hum", "monster_growl", "chain_break", "monster_slam", "tower_shot",
    "minion_hit", "level_up",   "gold",          "ui_click"};

/// Abilities a view shows: every model but the auto-attacks (their swings are the controllers')
/// and the Queen of Fire passive (its queen mode is Fire of Life's view).
bool Shown(const VYR_Abs_HeroAbility_Actor& ability) {
    return !dynamic_cast<const VYR::Actors::Abilities::VYR_Abs_Hero_AutoAttack_Actor*>(&ability) &&
           !dynamic_cast<const VYR::Actors::Abilities::Jelina::VYR_Jelina_QueenOfFire_Actor*>(
               &ability);
}

class PresentedViews : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = VYR::Content::BuildPlayScene(
            world, PresentedMatch(::Team::HELL, ::Heroes::Adae, {"Adae", "Jelina"}));
        ASSERT_NE(scene.hero, nullptr) << scene.status.Message();
        world.Step(kFrame);
    }
    platform::World world;
    VYR::Content::PlayScene scene;
};

TEST_F(PresentedViews, EveryAbilityOfEveryHeroHasItsViewAndEveryClipIsTheGames) {
    int shown = 0;
    for (const auto* ability : world.FindComponents<VYR_Abs_HeroAbility_Actor>()) {
        if (!Shown(*ability)) continue;
        SCOPED_TRACE(ability->gameObject().Name());
        const auto* view = ability->gameObject().GetComponent<HeroAbilityViewParts>();
        ASSERT_NE(view, nullptr);
        ++shown;
        for (const platform::AudioClip& clip : view->AudioClips())
            EXPECT_TRUE(kClipNames.contains(clip.name)) << clip.name;
        for (const auto& effect : view->Particles()) EXPECT_NE(effect.Get(), nullptr);
    }
    EXPECT_GE(shown, 6 * 4);
    for (const auto* hero : world.FindComponents<VYR_Hero_Actor>())
        EXPECT_NE(hero->gameObject().GetComponent<VYR::Content::FigureAnimation>(), nullptr);
}

TEST_F(PresentedViews, ACastOfTheLocalHeroPlaysItsViewAndItsPose) {
    auto* stance = scene.hero->GetComponentInChildren<VYR::Actors::Abilities::VYR_Adae_C3_Actor>();
    ASSERT_NE(stance, nullptr);
    const auto* view = stance->gameObject().GetComponent<VYR::Views::Abilities::VYR_Adae_C3_View>();
    const auto* animation = scene.hero->GetComponent<VYR::Content::FigureAnimation>();
    world.Advance(6.0, kFrame);  // past the match's opening
    stance->SetCurrentLevel(1);
    stance->SetIsLaunched(true);
    world.Advance(0.3, kFrame);
    ASSERT_TRUE(stance->IsRunning());
    EXPECT_TRUE(view->_hasClone);
    EXPECT_TRUE(view->_leftClone && view->_leftClone->ActiveInHierarchy());
    EXPECT_EQ(animation->CurrentClip(), "ABILITY_3");
}

TEST(HeadlessViews, AMatchNotPresentedBuildsNoViewsAndNoPoses) {
    platform::World world;
    VYR::Content::MatchOptions options;
    options.dataRoot = VYR_DATA_DIR;
    options.allies = {"Adae", "Jelina"};
    const VYR::Content::MatchStart start = VYR::Content::StartMatch(world, options);
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    world.Advance(2.0, kFrame);
    EXPECT_TRUE(world.FindComponents<HeroAbilityViewParts>().empty());
    EXPECT_TRUE(world.FindComponents<VYR::Content::FigureAnimation>().empty());
}

}  // namespace
}  // namespace vyr_test
