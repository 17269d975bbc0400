/*
 * Copies a finished match's summary into the widgets the scene has wired up, and loads the next
 * scene when the player moves on. Show does the filling, taking the title key from TitleKey and
 * each row's text from Cells. Every widget is looked up through its Ref and skipped when absent,
 * so a partly built screen still shows the rest.
 */
#include "frontend/gameover/GameOverScreen.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Frontend {

const char* GameOverScreen::TitleKey(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::Victory:
            return "Victory";
        case MatchOutcome::Defeat:
            return "Defeat";
        case MatchOutcome::Draw:
            break;
    }
    // Draw breaks out of the switch to here, so a value outside the enum also reads as a draw.
    return "Draw";
}

std::array<std::string, GameOverScreen::kColumns> GameOverScreen::Cells(const ScoreboardRow& r) {
    const HeroFigures& f = r.figures;
    // The order is the column order: Show writes cell i to column i and colours cell 0 as the
    // name.
    return {r.name,
            std::to_string(f.kills),
            std::to_string(f.deaths),
            std::to_string(f.assists),
            std::to_string(f.minionKills),
            std::to_string(f.level),
            std::to_string(f.gold)};
}

void GameOverScreen::Show(const MatchSummary& summary) {
    _shown = summary;
    if (platform::ui::LocalizedText* t = title.Get())
        t->SetEntry(kTextTable, TitleKey(summary.outcome));
    if (platform::ui::Text* t = matchTime.Get()) t->SetText(MatchClock(summary.seconds));
    if (platform::ui::LocalizedText* t = towers.Get()) {
        t->SetEntry(kTextTable, "TowersLeft");
        t->SetArguments(
            {std::to_string(summary.towersLeft[0]), std::to_string(summary.towersLeft[1])});
    }
    // Runs over the built rows, not the heroes: with 6 rows and 4 heroes, rows 4 and 5 are hidden,
    // and heroes beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < summary.rows.size();
        if (platform::GameObject* o = rows[i].object.Get()) o->SetActive(used);
        if (!used) continue;
        const auto cells = Cells(summary.rows[i]);
        for (std::size_t c = 0; c < kColumns; ++c)
            if (platform::ui::Text* t = rows[i].cells[c].Get()) t->SetText(cells[c]);
        // The hero's name in its team's colour, so the two sides read apart.
        if (platform::ui::Text* name = rows[i].cells[0].Get())
            name->SetColor(summary.rows[i].team == ::Team::HEAVEN ? kHeavenColour : kHellColour);
    }
}

void GameOverScreen::PlayAgain() {
    platform::SceneManager::Of(world()).Load(kHeroSelectionScene);
}

void GameOverScreen::GoToMainMenu() {
    platform::SceneManager::Of(world()).Load(kMainMenuScene);
}

}  // namespace VYR::Frontend
