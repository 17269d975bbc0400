// The HUD's words come from the "hud" string table: in a match with every panel and the
// ability bar's description card shown, a switch to French renders every visible localized
// text again in French and the switch back gives the English texts as they were; the bar's
// notice and the end panel's title read the table too.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"
#include "frontend/gameover/GameOverScreen.h"
#include "hud/abilitybar/AbilityBarTexts.h"
#include "hud/texts/HudTexts.h"
#include "platform/localization/localization.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

namespace ui = platform::ui;
constexpr float kFrame = 1.0f / 60.0f;

// A whole match with its HUD on a 1280x720 screen, built anew for each test so that a language
// chosen in one does not reach another.
struct Match {
    platform::World world{{.seed = 2}};
    VYR::Content::PlayScene scene;
    platform::Localization* texts = nullptr;

    Match() {
        world.AddService<platform::Screen>(glm::ivec2(1280, 720));
        VYR::Content::PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        scene = VYR::Content::BuildPlayScene(world, o);
        // A fatal assertion returns from its function and cannot be used in a constructor. The
        // tests therefore assert on the hero and the texts themselves before using them.
        EXPECT_TRUE(scene.hero) << scene.status.Message();
        texts = platform::Localization::Of(world);
        // The event system is fetched only after the scene is built, and is given the same size as
        // the screen service so that pointer positions match the layout.
        world.GetService<ui::EventSystem>()->SetScreenSize({1280, 720});
        for (int i = 0; i < 6; ++i) world.Step(kFrame);
    }
    /// Every shown localized text, by its object's path.
    std::map<std::string, std::string> Shown() const {
        std::map<std::string, std::string> out;
        // Texts are keyed by path, so snapshots taken in different languages can be compared
        // object by object.
        for (const auto* l : world.FindComponents<ui::LocalizedText>())
            out[Path(l->gameObject())] = l->gameObject().GetComponent<ui::Text>()->GetText();
        return out;
    }
    static std::string Path(const platform::GameObject& o) {
        const platform::Transform* p = o.transform().Parent();
        // The path is built from the root down by recursion, for example
        // "HudPanelsCanvas/TopBar/GoldCaption". An object without a parent is just its name.
        return p ? Path(p->gameObject()) + "/" + o.Name() : o.Name();
    }
};

TEST(HudLocalization, ALocaleSwitchRendersEveryVisibleTextAgain) {
    Match m;
    ASSERT_TRUE(m.scene.hero && m.texts);
    ASSERT_EQ(m.texts->SelectedLocale()->code, "en");
    // Everything up at once: the recap, a panel of the slot, a description card.
    m.scene.hero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>()->SetHitPoint(0);
    m.scene.panels.channels.scoreboard->Raise();
    auto* events = m.world.GetService<ui::EventSystem>();
    // The centre of the attack button in screen pixels, the point where the pointer is pressed and
    // later released.
    const glm::vec2 attack =
        m.world.Find("AbilityButton_AA")->GetComponent<ui::RectTransform>()->ScreenRect().Center();
    events->PointerDown(0, attack);
    // The pointer stays down for 50 frames, about 0.83 seconds, which makes the press a long hold.
    // It is released only at the end of the test, so the card stays up through both language
    // switches.
    for (int i = 0; i < 50; ++i) m.world.Step(kFrame);

    const auto english = m.Shown();
    for (const char* expected :
         {"HudPanelsCanvas/TopBar/GoldCaption", "HudPanelsCanvas/DeathRecap/Title",
          "HudPanelsCanvas/PanelSlot/Scoreboard/Title",
          "HudPanelsCanvas/HudButtons/ScoreButton/Label"})
        EXPECT_TRUE(english.count(expected)) << expected;
    EXPECT_GE(english.size(), 25u);
    EXPECT_EQ(english.at("HudPanelsCanvas/DeathRecap/Title"), "You were slain");

    ASSERT_TRUE(m.texts->SelectLocale(m.texts->IndexOf("fr")));
    // No frame is stepped after the switch, so the texts must be rendered again within
    // SelectLocale itself.
    const auto french = m.Shown();
    // Equal sizes mean that the switch neither showed nor hid a text. The path lookups below rely
    // on the same objects being in both snapshots.
    ASSERT_EQ(french.size(), english.size());
    for (const auto* l : m.world.FindComponents<ui::LocalizedText>()) {
        // The expected text is rebuilt from the table and the component's own arguments. A pattern
        // without arguments is compared as it stands; one with arguments is formatted first, as
        // "{0} s" with 9 becomes "9 s".
        const std::string& pattern = m.texts->Get(l->Table(), l->Key());
        EXPECT_EQ(french.at(Match::Path(l->gameObject())),
                  l->Arguments().empty() ? pattern : platform::Format(pattern, l->Arguments()))
            << Match::Path(l->gameObject());
    }
    EXPECT_EQ(french.at("HudPanelsCanvas/DeathRecap/Title"), "Vous avez été vaincu");
    int changed = 0;
    // Each comparison adds 0 or 1, giving the number of texts that differ. Some words may be the
    // same in both languages, so the check sets a minimum and does not demand that every text
    // change.
    for (const auto& [path, text] : english) changed += french.at(path) != text;
    EXPECT_GE(changed, 25) << "most of the HUD's words differ in French";

    ASSERT_TRUE(m.texts->SelectLocale(m.texts->IndexOf("en")));
    // The whole map is compared, so numbers filled in as arguments must also survive the two
    // switches.
    EXPECT_EQ(m.Shown(), english);
    events->PointerUp(0, attack);
}

TEST(HudLocalization, TheNoticeAndTheGameOverTitleReadTheTable) {
    Match m;
    ASSERT_TRUE(m.scene.hero && m.texts);
    EXPECT_EQ(VYR::Hud::HudText(m.world, VYR::Hud::AbilityBarTexts::kNotLearnt),
              "Abilty Not Learnt Yet");
    using VYR::Frontend::GameOverScreen;
    using VYR::Frontend::MatchOutcome;
    EXPECT_EQ(
        m.texts->Get(GameOverScreen::kTextTable, GameOverScreen::TitleKey(MatchOutcome::Victory)),
        "Victory");
    // Both texts are looked up again after the switch. HudText reads the table at the time of the
    // call, so a caller that keeps the returned string would keep the old language.
    ASSERT_TRUE(m.texts->SelectLocale(m.texts->IndexOf("de")));
    EXPECT_EQ(VYR::Hud::HudText(m.world, VYR::Hud::AbilityBarTexts::kNotLearnt),
              "Fähigkeit noch nicht erlernt");
    EXPECT_EQ(
        m.texts->Get(GameOverScreen::kTextTable, GameOverScreen::TitleKey(MatchOutcome::Defeat)),
        "Niederlage");
}

TEST(HudLocalization, WithoutTheServiceTheKeyShows) {
    platform::World world;
    // The key itself serves as the pattern. "Cooldown" has no placeholder, so its argument does
    // not appear, while "{0} s" is still filled in with the 9.
    EXPECT_EQ(VYR::Hud::HudText(world, "Cooldown", {"9"}), "Cooldown");
    EXPECT_EQ(VYR::Hud::HudText(world, "{0} s", {"9"}), "9 s");
}

}  // namespace
