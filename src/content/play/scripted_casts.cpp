/*
 * Turns a text of timed casts into a sorted list and plays it back during the match.
 * AddScriptedCasts checks the names against the hero and hands the list to a ScriptedCasts
 * component on an object of its own, whose FixedUpdate launches what has fallen due. The cursor
 * _next only moves forward, so the list has to be in time order, which ParseScriptedCasts ensures.
 */
#include "content/play/scripted_casts.h"

#include <algorithm>
#include <charconv>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/monster/VYR_Congo_FistCrush_Actor.h"
#include "platform/scene/world.h"

namespace VYR::Content {

namespace {

using Actors::Abilities::VYR_Abs_HeroAbility_Actor;

// Searches depth first from the object itself. A matching name without the ability component does
// not end the search, so its children are still tried.
VYR_Abs_HeroAbility_Actor* AbilityNamed(const platform::GameObject& object, std::string_view name) {
    if (object.Name() == name)
        if (auto* ability = object.GetComponent<VYR_Abs_HeroAbility_Actor>()) return ability;
    for (const platform::Transform* child : object.transform().Children())
        if (auto* found = AbilityNamed(child->gameObject(), name)) return found;
    return nullptr;
}

bool IsMonsterSlam(std::string_view name) {
    return name == kMonsterSlam;
}

}  // namespace

std::optional<std::vector<ScriptedCast>> ParseScriptedCasts(std::string_view text,
                                                            std::string& error) {
    std::vector<ScriptedCast> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // A trailing comma leaves no text and passes, while an empty item between two commas has
        // no '@' and is refused.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t at = item.find('@');
        double seconds = -1.0;
        if (at != std::string_view::npos && at > 0) {
            const std::string_view number = item.substr(at + 1);
            const auto [end, ec] =
                std::from_chars(number.data(), number.data() + number.size(), seconds);
            // The number must fill the rest of the item: "Recall@3s" stops at the s and falls back
            // to -1, which the next check rejects.
            if (ec != std::errc() || end != number.data() + number.size()) seconds = -1.0;
        }
        if (seconds < 0.0) {
            error = "\"" + std::string(item) + "\" is not ABILITY@SECONDS";
            return std::nullopt;
        }
        out.push_back({std::string(item.substr(0, at)), seconds});
    }
    if (out.empty()) {
        error = "no cast given";
        return std::nullopt;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptedCast& a, const ScriptedCast& b) { return a.at < b.at; });
    return out;
}

void ScriptedCasts::FixedUpdate() {
    const platform::GameObject* h = hero.Get();
    if (!h) return;
    // Loops because several casts can fall due in one step; those with equal times go in the order
    // they were written.
    while (_next < casts.size() && casts[_next].at <= world().Time().fixedTime) {
        if (IsMonsterSlam(casts[_next].ability)) {
            for (auto* slam :
                 world().FindComponents<Actors::Abilities::VYR_Congo_FistCrush_Actor>())
                slam->SetIsLaunched(true);
        } else if (VYR_Abs_HeroAbility_Actor* ability = AbilityNamed(*h, casts[_next].ability)) {
            if (ability->CurrentLevel() == 0) ability->SetCurrentLevel(1);
            ability->SetIsLaunched(true);
        }
        ++_next;
    }
}

std::string AddScriptedCasts(platform::GameObject& hero, std::vector<ScriptedCast> casts) {
    // All names are checked before the object is created, so an error leaves the world unchanged.
    for (const ScriptedCast& cast : casts)
        if (!IsMonsterSlam(cast.ability) && !AbilityNamed(hero, cast.ability))
            return "--cast: the hero has no ability \"" + cast.ability + "\"";
    auto& scripted = hero.world().CreateObject("ScriptedCasts").AddComponent<ScriptedCasts>();
    scripted.hero = platform::Ref<platform::GameObject>(&hero);
    scripted.casts = std::move(casts);
    return {};
}

}  // namespace VYR::Content
