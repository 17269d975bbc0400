// The scoreboard: title and clock, the column heads, a row per hero (30 high; six heroes fill
// it), and the towers each side has left.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/texts/HudTexts.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
// The pitch from one row to the next. A row is drawn 2 shorter, which leaves a gap between
// neighbours.
constexpr float kRowHeight = 30.0f;
// Counted from the board's top: the column heads span 34 to 54, so the first row starts just below
// them.
constexpr float kRowsTop = 56.0f;
constexpr float kFirstColumn = 290.0f;
constexpr float kColumn = 60.0f;
// Each key serves three times: as the head's text key, as the cell's object name and, with "Head"
// added, as the head's object name. The order here is also the order of a row's cells.
constexpr const char* kColumnKeys[kScoreColumns] = {"Kills",   "Deaths",     "Assists",
                                                    "Minions", "LevelShort", "Gold"};

// The left edge of a column in board coordinates: column 0 is at 290, column 5 at 290 + 5 * 60 =
// 590 and ends at 650, within the board's 660.
float ColumnX(std::size_t column) {
    return kFirstColumn + static_cast<float>(column) * kColumn;
}

// Builds one row under the table and returns references to the texts that get filled later. Row 0
// starts at 56 and row 5 at 56 + 5 * 30 = 206, ending at 234, above the tower line at 244.
ScoreboardRow Row(platform::World& world, platform::GameObject& table, int index) {
    ui::RectTransform& r = PlaceTopLeft(world, "Row_" + std::to_string(index), table,
                                        {8, kRowsTop + index * kRowHeight}, {644, kRowHeight - 2});
    // Even rows are a little lighter than odd ones, so the eye can follow a line across.
    Backdrop(r.gameObject(), {1.0f, 1.0f, 1.0f, index % 2 == 0 ? 0.05f : 0.02f});
    ScoreboardRow row;
    row.root = platform::Ref<platform::GameObject>(&r.gameObject());
    row.name =
        platform::Ref<ui::Text>(&Label(world, "Name", r.gameObject(), {8, 0}, {180, 28}, 16));
    ui::Text& you = HudLabel(world, "You", r.gameObject(), {190, 0}, {80, 28}, 13, "You",
                             ui::TextAnchor::MiddleLeft, kGoldColour);
    row.you = platform::Ref<ui::Text>(&you);
    // A cell is placed relative to its row, which itself starts at x = 8, hence the 8 taken off:
    // column 0 is at 282 in the row and 290 on the board, right under its head.
    for (std::size_t col = 0; col < kScoreColumns; ++col)
        row.cells[col] = platform::Ref<ui::Text>(&Label(world, kColumnKeys[col], r.gameObject(),
                                                        {ColumnX(col) - 8.0f, 0}, {kColumn, 28}, 16,
                                                        ui::TextAnchor::MiddleCenter));
    return row;
}
}  // namespace

void BuildScoreboard(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out) {
    platform::GameObject& board = SlotPanel(c, slot, "Scoreboard", "Scoreboard");
    ui::Text& clockText =
        Label(c.world, "Clock", board, {520, 6}, {124, 26}, 18, ui::TextAnchor::MiddleRight);
    // The clock view sits on the text it writes and joins the list that the top bar's clock goes
    // into as well.
    auto& clock = clockText.gameObject().AddComponent<MatchClockView>();
    clock.text = platform::Ref<ui::Text>(&clockText);
    out.clocks.emplace_back(&clock);

    HudLabel(c.world, "HeroHead", board, {16, 34}, {180, 20}, 13, "Hero");
    for (std::size_t col = 0; col < kScoreColumns; ++col)
        HudLabel(c.world, std::string(kColumnKeys[col]) + "Head", board, {ColumnX(col), 34},
                 {kColumn, 20}, 13, kColumnKeys[col], ui::TextAnchor::MiddleCenter);

    // Starts at the board's own corner with the slot's full size, so kRowsTop and the columns mean
    // the same in the table as on the board.
    ui::RectTransform& table = PlaceTopLeft(c.world, "Rows", board, {0, 0}, {660, 290});
    auto& view = board.AddComponent<ScoreboardView>();
    view.loadingData = c.loadingData;
    view.table = platform::Ref<platform::GameObject>(&table.gameObject());
    // The stored lambda captures the world through this reference and not the build context, so it
    // does not depend on c when it runs. The world has to outlive the view.
    platform::World& world = c.world;
    view.rowTemplate = [&world](platform::GameObject& rows, int index) {
        return Row(world, rows, index);
    };
    const char* towerKeys[2] = {"HeavenTowers", "HellTowers"};
    // Side 0 starts at x = 16 and side 1 at 16 + 320 = 336. Both begin with "0" as the text's
    // argument, and the view keeps the localized text so that just the number needs replacing.
    for (std::size_t side = 0; side < 2; ++side) {
        ui::Text& t = Label(c.world, towerKeys[side], board, {16.0f + side * 320.0f, 244},
                            {300, 30}, 16, ui::TextAnchor::MiddleLeft, kCaptionColour);
        view.towersLeft[side] =
            platform::Ref<ui::LocalizedText>(&LocalizeHud(t.gameObject(), towerKeys[side], {"0"}));
    }
    view.SetListenedChannel(c.deathEvent);

    // The opener hears its channel while the board is hidden: it lives on the canvas.
    auto& opener = c.root.AddComponent<VYR_ScoreBoard_Controller>();
    opener._content = platform::Ref<platform::GameObject>(&board);
    // The channel is read here, so out.channels must be filled before this builder runs.
    opener.SetListenedChannel(out.channels.scoreboard);
    out.scoreboard = platform::Ref<VYR_ScoreBoard_Controller>(&opener);
    out.scoreboardView = platform::Ref<ScoreboardView>(&view);
}

}  // namespace VYR::Hud::Panels
