/*
 * Keeps three lists that share one index: the heroes, their rows and the numbers last written.
 * OnEnable fills them through MakeRows and then counts the towers; Update compares each hero's
 * current numbers with the last written ones and touches only the cells that differ. The tower
 * counts take a separate path: a tower's death triggers a full recount, and only a side whose
 * count changed is written.
 */
#include "hud/panels/score/ScoreboardView.h"

#include <algorithm>
#include <string>

#include "actors/tower/VYR_Nexus_Actor.h"
#include "hud/panels/hero/Portrait.h"
#include "platform/scene/world.h"

namespace VYR::Hud {

std::array<std::int32_t, kScoreColumns> ScoreOf(const Actor::Hero::VYR_Hero_Actor& hero) {
    return {hero.HeroKills(),   hero.Deaths(),       hero.HeroAssists(),
            hero.MinionKills(), hero.CurrentLevel(), hero.CurrentGold()};
}

// Heroes that no longer exist are left out, so the result can be shorter than `_rows`, and its
// positions then need not match the row indices.
std::vector<Actor::Hero::VYR_Hero_Actor*> ScoreboardView::Heroes() const {
    std::vector<Actor::Hero::VYR_Hero_Actor*> heroes;
    for (const auto& h : _heroes)
        if (auto* hero = h.Get()) heroes.push_back(hero);
    return heroes;
}

void ScoreboardView::OnEnable() {
    VYR_DeathEventListener::OnEnable();
    MakeRows();
    CountTowers();
}

void ScoreboardView::OnEventRaised(Actor::IFighter* deadUnit) {
    if (deadUnit && deadUnit->TargetDescription() == VYR_ETargetDescription::Tower) CountTowers();
}

void ScoreboardView::MakeRows() {
    const Actor::Hero::VYR_Hero_Actor* local =
        loadingData ? loadingData->LocalPlayerActor() : nullptr;
    // Without a local hero the side is the loading data's selected team, and without loading data
    // it is HEAVEN.
    const ::Team side =
        local ? local->Team() : (loadingData ? loadingData->SelectedTeam : ::Team::HEAVEN);
    std::vector<Actor::Hero::VYR_Hero_Actor*> heroes =
        world().FindComponents<Actor::Hero::VYR_Hero_Actor>();
    // The player's side first, the player at its top; then in the order the match made them.
    std::stable_sort(heroes.begin(), heroes.end(), [&](const auto* a, const auto* b) {
        const auto rank = [&](const Actor::Hero::VYR_Hero_Actor* h) {
            return h == local ? 0 : h->Team() == side ? 1 : 2;
        };
        return rank(a) < rank(b);
    });
    // The size check catches a destroyed hero. With A, B and C listed and C gone, both hero lists
    // read A, B, but three rows remain, so the rows are rebuilt.
    if (heroes == Heroes() && heroes.size() == _rows.size()) return;
    for (const ScoreboardRow& row : _rows)
        if (platform::GameObject* o = row.root.Get()) world().Destroy(*o);
    _rows.clear();
    _heroes.clear();
    _shown.clear();
    platform::GameObject* parent = table.Get();
    // The lists are already cleared here, so without a table or template the board stays empty and
    // Update has no row to write.
    if (!parent || !rowTemplate) return;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        _heroes.emplace_back(heroes[i]);
        _rows.push_back(rowTemplate(*parent, static_cast<int>(i)));
        _shown.push_back({});
        // A score of 0 differs from -1, so the first WriteRow fills the zero cells as well.
        _shown.back().fill(-1);
        const ScoreboardRow& row = _rows.back();
        if (platform::ui::Text* name = row.name.Get()) {
            name->SetText(heroes[i]->ActorName());
            name->SetColor(TeamColour(heroes[i]->Team()));
        }
        if (platform::ui::Text* you = row.you.Get())
            you->gameObject().SetActive(heroes[i] == local);
    }
}

void ScoreboardView::CountTowers() {
    std::array<int, 2> towers{0, 0};
    for (const auto* tower : world().FindComponents<Actors::Tower::VYR_Tower_Actor>()) {
        // The nexus is a tower model of its own kind, and not one of the towers left to count.
        if (dynamic_cast<const Actors::Tower::VYR_Nexus_Actor*>(tower) || !tower->IsAlive())
            continue;
        if (tower->Team() == ::Team::HEAVEN) ++towers[0];
        if (tower->Team() == ::Team::HELL) ++towers[1];
    }
    for (std::size_t side = 0; side < towers.size(); ++side) {
        // `_towers` starts at -1 for both sides, so the first count is written even when it is 0.
        if (towers[side] == _towers[side]) continue;
        if (platform::ui::LocalizedText* t = towersLeft[side].Get())
            t->SetArguments({std::to_string(towers[side])});
    }
    _towers = towers;
}

void ScoreboardView::Update() {
    for (std::size_t i = 0; i < _rows.size(); ++i) WriteRow(i);
}

void ScoreboardView::WriteRow(std::size_t index) {
    const Actor::Hero::VYR_Hero_Actor* hero = _heroes[index].Get();
    // The row of a hero that is gone keeps its last numbers until the rows are made again.
    if (!hero) return;
    const auto score = ScoreOf(*hero);
    for (std::size_t c = 0; c < kScoreColumns; ++c) {
        if (score[c] == _shown[index][c]) continue;
        _shown[index][c] = score[c];
        if (platform::ui::Text* t = _rows[index].cells[c].Get())
            t->SetText(std::to_string(score[c]));
    }
}

}  // namespace VYR::Hud
