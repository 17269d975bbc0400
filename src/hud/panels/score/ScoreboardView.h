// The scoreboard's content while it is shown: one row per hero of the match, the local
// player's side first and the player's own row marked, with kills, deaths, assists, minion
// kills, level and gold; the towers each side has left; the match clock (a MatchClockView of
// its own). The rows are made when it opens (again only when the match's heroes changed); while
// open, a cell is written only when its number changed. The towers are counted when it opens
// and again on each death the death channel announces while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/events/VYR_DeathEventListener.h"
#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

/// The cells of a row, in column order.
enum class ScoreColumn : std::size_t { Kills, Deaths, Assists, MinionKills, Level, Gold, Count };
inline constexpr std::size_t kScoreColumns = static_cast<std::size_t>(ScoreColumn::Count);

struct ScoreboardRow {
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::ui::Text> name;
    platform::Ref<platform::ui::Text> you;  ///< the own-row mark, empty on the other rows
    std::array<platform::Ref<platform::ui::Text>, kScoreColumns> cells;
};

/// A hero's numbers in column order.
std::array<std::int32_t, kScoreColumns> ScoreOf(const Actor::Hero::VYR_Hero_Actor& hero);

class ScoreboardView final : public VYR_DeathEventListener {
  public:
    /// Makes row `index` under `table` (the authored row template).
    using RowTemplate = std::function<ScoreboardRow(platform::GameObject& table, int index)>;

    std::shared_ptr<SO_LoadingData> loadingData;
    platform::Ref<platform::GameObject> table;
    RowTemplate rowTemplate;
    /// "Heaven towers: {0}", "Hell towers: {0}".
    std::array<platform::Ref<platform::ui::LocalizedText>, 2> towersLeft;

    void OnEventRaised(Actor::IFighter* deadUnit) override;

    /// The heroes in row order.
    std::vector<Actor::Hero::VYR_Hero_Actor*> Heroes() const;
    const std::vector<ScoreboardRow>& Rows() const { return _rows; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void MakeRows();
    void CountTowers();
    void WriteRow(std::size_t index);

    std::vector<platform::Ref<Actor::Hero::VYR_Hero_Actor>> _heroes;
    std::vector<ScoreboardRow> _rows;
    std::vector<std::array<std::int32_t, kScoreColumns>> _shown;
    std::array<int, 2> _towers{-1, -1};
};

}  // namespace VYR::Hud
