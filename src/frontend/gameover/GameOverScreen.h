// The game-over screen: Victory, Defeat or Draw, the match time, the scoreboard (per hero
// kills, deaths, assists, minion kills, level and gold; towers left per side) and two ways on,
// "Play again" (back to hero selection) and "Main menu".
//
// The scene builds the rows; Show fills as many as the match had heroes and hides the rest.
#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "frontend/SceneNames.h"
#include "frontend/gameover/MatchSummary.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

class GameOverScreen : public platform::Component {
  public:
    static constexpr const char* kTextTable = "frontend";
    /// Hero, K, D, A, minions, level, gold.
    static constexpr std::size_t kColumns = 7;
    static constexpr glm::vec4 kHeavenColour{0.47f, 0.71f, 1.0f, 1.0f};
    static constexpr glm::vec4 kHellColour{0.94f, 0.31f, 0.22f, 1.0f};

    struct Row {
        platform::Ref<platform::GameObject> object;
        std::array<platform::Ref<platform::ui::Text>, kColumns> cells;
    };

    platform::Ref<platform::ui::LocalizedText> title;
    platform::Ref<platform::ui::Text> matchTime;
    /// "Towers left: HEAVEN {0}, HELL {1}" (frontend/TowersLeft).
    platform::Ref<platform::ui::LocalizedText> towers;
    std::vector<Row> rows;

    void Show(const MatchSummary& summary);
    const MatchSummary& Shown() const { return _shown; }

    /// "Play again": back to hero selection for another match.
    void PlayAgain();
    /// "Main menu".
    void GoToMainMenu();

    /// The table key of an outcome's title: "Victory", "Defeat" or "Draw".
    static const char* TitleKey(MatchOutcome outcome);
    /// The scoreboard cells of one hero, in column order.
    static std::array<std::string, kColumns> Cells(const ScoreboardRow& row);

  private:
    MatchSummary _shown;
};

}  // namespace VYR::Frontend
