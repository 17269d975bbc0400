// The announcer on a bare world: the real string tables (data/locales), the loading data with a
// local HEAVEN hero, the death channel and the announcer's record, and units made to order
// (heroes are the real hero model; towers, minions and the monster the core test fighter).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/TestFighter.h"
#include "core/types/TimedRecords.h"
#include "hud/announcer/AnnouncerLayout.h"
#include "platform/localization/localization.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace vyr_test {

using VYR::Actor::Hero::VYR_Hero_Actor;

// Gives the announcer's tests a small world in which they make units, record hits and announce
// deaths by hand. SetUp loads the texts and creates the local hero but leaves the announcer
// unbuilt, so a derived fixture can change the inputs before it calls Build. From there a test
// usually calls HitBy, then Die, and reads the title through the accessors, which need Build to
// have run.
class AnnouncerTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A position in the list of loaded locales, so it holds only as long as that list keeps its
    // order.
    static constexpr int kEnglish = 2;

    void SetUp() override {
        auto& texts = world.AddService<platform::Localization>();
        const platform::Status loaded = texts.Load(std::filesystem::path(VYR_DATA_DIR) / "locales");
        ASSERT_TRUE(loaded) << loaded.Message();
        texts.SelectLocale(kEnglish);
        local = &Hero("Local", ::Team::HEAVEN, "icons/heroes/adae");
        // The announcer judges ally and enemy from the local player's side, so this hero is
        // recorded before Build hands over the loading data.
        loadingData->SaveLocalPlayer(local->gameObject());
    }

    /// Builds the announcer (after any change to `inputs`).
    void Build() {
        inputs.loadingData = loadingData;
        inputs.deathEvent = deathEvent;
        inputs.announcerData = announcerData;
        announcer = VYR::Hud::BuildAnnouncer(world, inputs);
    }

    VYR_Hero_Actor& Hero(const std::string& name, ::Team team, const std::string& icon) {
        auto& hero = world.CreateObject(name).AddComponent<VYR_Hero_Actor>();
        hero.SetActorName(name);
        hero.SetTeam(team);
        hero.SetIcon(icon);
        hero.SetTargetDescription(VYR_ETargetDescription::Hero);
        return hero;
    }

    TestFighter& Unit(const std::string& name, VYR_ETargetDescription kind, ::Team team,
                      const std::string& icon) {
        auto& unit = world.CreateObject(name).AddComponent<TestFighter>();
        unit.SetActorName(name);
        unit.SetTeam(team);
        unit.SetIcon(icon);
        unit.SetTargetDescription(kind);
        return unit;
    }

    /// `attacker` joins the end of `hero`'s recent attackers and deals its last hit.
    static void HitBy(VYR_Hero_Actor& hero, IFighter& attacker) {
        // The list grows at its end, so its last entry is the latest hit. The last attacker is set
        // along with it to keep the two in agreement.
        hero.EnemiesThatHitMe().push_back(std::make_shared<TimedFighter>(&attacker, 5));
        hero.SetLastAttacker(&attacker);
    }

    // Only raises the event. The unit's hit points stay as they were, so the same unit can die
    // several times in one test.
    void Die(IFighter& unit) { deathEvent->Raise(&unit); }

    void Run(float seconds) {
        // Stopping half a frame early keeps rounding from adding a step: 0.1 s is a limit of about
        // 0.092, passed at the sixth frame, so exactly 6 frames run.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) world.Step(kFrame);
    }

    platform::GameObject& TitleContainer() const { return *announcer.deathTitle->_titleContainer; }
    bool TitleShown() const { return TitleContainer().ActiveInHierarchy(); }
    // The key stays the same in every locale; TitleText gives what is rendered in the selected
    // one.
    std::string TitleKey() const { return announcer.deathTitle->_localizedTitleText->Key(); }
    std::string TitleText() const {
        return announcer.deathTitle->_localizedTitleText->GetComponent<platform::ui::Text>()
            ->GetText();
    }
    std::string KillerPortrait() const {
        return announcer.deathTitle->_killerUnitThumbnail->Sprite();
    }
    bool KillerPortraitShown() const {
        return announcer.deathTitle->_killerUnitThumbnail->gameObject().ActiveSelf();
    }
    std::string DeadPortrait() const { return announcer.deathTitle->_deadUnitThumbnail->Sprite(); }

    // Declared first and therefore destroyed last, after the announcer's handles and the shared
    // data below.
    platform::World world;
    std::shared_ptr<VYR::SO_LoadingData> loadingData = std::make_shared<VYR::SO_LoadingData>();
    // Build passes these same objects on, so what a test raises or writes here reaches the
    // announcer, and what the announcer changes can be read back.
    std::shared_ptr<VYR_DeathEvent> deathEvent = std::make_shared<VYR_DeathEvent>();
    std::shared_ptr<VYR::Events::VYR_SO_Announcer_Data> announcerData =
        std::make_shared<VYR::Events::VYR_SO_Announcer_Data>();
    VYR::Hud::AnnouncerInputs inputs;
    VYR::Hud::AnnouncerObjects announcer;
    VYR_Hero_Actor* local = nullptr;
};

}  // namespace vyr_test
