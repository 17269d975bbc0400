/*
 * Builds the end-of-match screen up front, hidden, and fills it when the game manager reports a
 * winner. BuildGameOverScreen lays out the widgets, hands references to them to the screen
 * component and gives the manager a reference to the hidden part. GameOverWatch listens for the
 * end: it takes the summary, stops the match, then shows the result, in that order.
 * ReadMatchSummary turns the world's heroes into sorted scoreboard rows.
 */
#include "content/frontend/game_over_screen.h"

#include <algorithm>
#include <array>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/frontend/frontend_widgets.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "content/play/match_end_panel.h"
#include "content/report/hero_figures.h"
#include "content/report/match_observer.h"

namespace VYR::Content {

namespace {

using namespace FrontendUi;
namespace ui = platform::ui;
using Actor::Hero::VYR_Hero_Actor;
using Frontend::GameOverScreen;

constexpr glm::vec2 kFrame{900.0f, 600.0f};
constexpr std::array<float, GameOverScreen::kColumns> kColumnX{40, 300, 380, 460, 560, 680, 780};
// In the same order as kColumnX. Each key serves as the header's text key, its object name and the
// name of the cells below it.
constexpr std::array<const char*, GameOverScreen::kColumns> kHeaderKeys{
    "ColumnHero",    "ColumnKills", "ColumnDeaths", "ColumnAssists",
    "ColumnMinions", "ColumnLevel", "ColumnGold"};
constexpr float kRowHeight = 34.0f;
constexpr float kFirstRowY = -200.0f;

// A cell hangs from its parent's top left corner by the middle of its left edge, so `y` is the
// row's centre line and is negative going down.
Place Cell(std::size_t column, float y) {
    return Place{
        {0, 1}, {0, 0.5f}, {kColumnX[column], y}, {column == 0 ? 240.0f : 90.0f, kRowHeight}};
}

// Ends the match for good when the game manager says so, and fills the screen.
class GameOverWatch : public platform::Component {
  public:
    ::Team localTeam = ::Team::HEAVEN;
    platform::Ref<GameOverScreen> screen;

  private:
    // World time at which the watch started. It is taken off the time the manager reports: started
    // at 40 and ended at 640 gives a match of 600 seconds.
    double _matchStart = 0.0;

  public:
  protected:
    void Start() override {
        // The world's clock runs from the start of the run, menus included: the match's own
        // time starts with its HUD.
        _matchStart = world().Time().time;
        // With no manager in the world at this point nothing is subscribed, so the watch takes no
        // summary and shows none.
        if (GameManager* manager = GameManager::Of(world()))
            Listen(manager->gameEnded, [this](::Team winner, double seconds) {
                // Read while the heroes are still live: stopping disables their components.
                const Frontend::MatchSummary summary =
                    ReadMatchSummary(world(), localTeam, winner, seconds - _matchStart);
                StopMatch(world());
                if (GameOverScreen* s = screen.Get()) s->Show(summary);
            });
    }
};

void Scoreboard(platform::World& world, platform::GameObject& frame, GameOverScreen& screen) {
    for (std::size_t c = 0; c < GameOverScreen::kColumns; ++c)
        Caption(world, kHeaderKeys[c], frame, Cell(c, kFirstRowY + kRowHeight), kHeaderKeys[c], 18,
                c == 0 ? ui::TextAnchor::MiddleLeft : ui::TextAnchor::MiddleCenter)
            .GetComponent<ui::Text>()
            ->SetColor(kAccent);
    for (std::size_t r = 0; r < kScoreboardRows; ++r) {
        // Row 0 is centred at -200 and row 1 at -234; the header sits one row higher, at -166.
        const float y = kFirstRowY - kRowHeight * static_cast<float>(r);
        ui::RectTransform& line =
            Box(world, "Row" + std::to_string(r), frame,
                Place{{0.5f, 1}, {0.5f, 0.5f}, {0, y}, {kFrame.x - 40, kRowHeight - 4}});
        Panel(line, r % 2 == 0 ? glm::vec4(1, 1, 1, 0.05f) : glm::vec4(0, 0, 0, 0));
        GameOverScreen::Row row;
        row.object = platform::Ref<platform::GameObject>(&line.gameObject());
        for (std::size_t c = 0; c < GameOverScreen::kColumns; ++c) {
            Place p = Cell(c, 0);
            p.anchor = {0, 0.5f};
            // The line is 40 narrower than the frame and centred in it, so its left edge lies at
            // 20. Taking 20 off keeps the cells under their headers: column 1 sits at 280 in the
            // line, which is 300 in the frame.
            p.position = {kColumnX[c] - 20.0f, 0};
            row.cells[c] = platform::Ref<ui::Text>(
                &PlainText(world, kHeaderKeys[c], line.gameObject(), p, 20,
                           c == 0 ? ui::TextAnchor::MiddleLeft : ui::TextAnchor::MiddleCenter));
        }
        screen.rows.push_back(row);
    }
}

}  // namespace

Frontend::MatchSummary ReadMatchSummary(const platform::World& world, ::Team localTeam,
                                        ::Team winner, double seconds) {
    Frontend::MatchSummary summary;
    summary.outcome = Frontend::OutcomeFor(winner, localTeam);
    summary.seconds = seconds;
    const SharedAssets* assets = SharedAssets::Of(world);
    // Null without shared assets; then no row is marked as local.
    const VYR_Hero_Actor* local = assets ? assets->loadingData->LocalPlayerActor() : nullptr;
    for (const VYR_Hero_Actor* hero : world.FindComponents<VYR_Hero_Actor>()) {
        summary.rows.push_back(
            {hero->ActorName(), hero->Team(), hero == local, ReadHeroFigures(*hero)});
    }
    // The local side first, the local hero at its top; otherwise in the order placed.
    std::stable_sort(
        summary.rows.begin(), summary.rows.end(),
        [localTeam](const Frontend::ScoreboardRow& a, const Frontend::ScoreboardRow& b) {
            // The side weighs 2 and the hero 1, so side decides first: the local hero gets 0, its
            // allies 1 and the opposing heroes 3.
            const int ka = (a.team == localTeam ? 0 : 2) + (a.local ? 0 : 1);
            const int kb = (b.team == localTeam ? 0 : 2) + (b.local ? 0 : 1);
            return ka < kb;
        });
    summary.towersLeft = MatchObserver::TowersStanding(world);
    return summary;
}

GameOverScreen& BuildGameOverScreen(platform::World& world, ::Team localTeam, int sortingOrder) {
    platform::GameObject& root = ScreenCanvas(world, kGameOverCanvas, sortingOrder).gameObject();
    auto& screen = root.AddComponent<GameOverScreen>();
    ui::RectTransform& shown = Fill(world, "GameOver", root);
    // The shade fills the canvas and blocks, so what lies under it takes no press while the screen
    // is open.
    Panel(shown, {0, 0, 0, 0.6f}, true);
    ui::RectTransform& frameRect =
        Box(world, "Frame", shown.gameObject(), Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kFrame});
    Panel(frameRect, kPanel, true);
    platform::GameObject& frame = frameRect.gameObject();
    ui::LocalizedText& title = Caption(
        world, "Title", frame, Place{{0.5f, 1}, {0.5f, 1}, {0, -20}, {800, 80}}, "Draw", 64);
    title.GetComponent<ui::Text>()->SetColor(kAccent);
    ui::Text& time =
        PlainText(world, "MatchTime", frame, Place{{0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 40}}, 28);
    ui::LocalizedText& towers =
        Caption(world, "TowersLeft", frame, Place{{0.5f, 0}, {0.5f, 0}, {0, 96}, {800, 34}},
                "TowersLeft", 20);
    screen.title = platform::Ref<ui::LocalizedText>(&title);
    screen.matchTime = platform::Ref<ui::Text>(&time);
    screen.towers = platform::Ref<ui::LocalizedText>(&towers);
    Scoreboard(world, frame, screen);
    // The two buttons share an anchor at the centre and have opposite pivots: this one spans x
    // -280 to -20, the other 20 to 280. Their lambdas hold `screen` by reference, which relies on
    // it living on the canvas root above them.
    TextButton(
        world, "PlayAgain", frame, Place{{0.5f, 0}, {1, 0}, {-20, 24}, {260, 56}}, "PlayAgain",
        [&screen] { screen.PlayAgain(); }, 26);
    TextButton(
        world, "MainMenu", frame, Place{{0.5f, 0}, {0, 0}, {20, 24}, {260, 56}}, "MainMenu",
        [&screen] { screen.GoToMainMenu(); }, 26);

    auto& watch = root.AddComponent<GameOverWatch>();
    watch.localTeam = localTeam;
    watch.screen = platform::Ref<GameOverScreen>(&screen);
    // The canvas stays active (the watch listens from it); what it shows opens at the end.
    if (GameManager* manager = GameManager::Of(world))
        manager->gameOverCanvas = platform::Ref<platform::GameObject>(&shown.gameObject());
    shown.gameObject().SetActive(false);
    return screen;
}

}  // namespace VYR::Content
