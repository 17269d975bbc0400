// Casts at set times, for screenshots and checks of the ability views (`vyr play --cast`): at
// each cast's match time the local hero's ability of that name (its object's: "DashStrike",
// "Stance", "StanceAttack", "WarpStance", "WarpLeft", "EyeOfPaon", "FireOfLife", "SolarBurst",
// "Recall" ...) is learnt if it is not yet and launched, as a press of its button would, through
// its own controller (so a refused cast stays refused). kMonsterSlam asks the river monster,
// when it is out, for its Fist Crush instead. Not device input: a match with scripted
// casts is not recorded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Content {

inline constexpr const char* kMonsterSlam = "FistCrush";

struct ScriptedCast {
    std::string ability;
    /// Seconds since the match started.
    double at = 0.0;
};

/// "NAME@SECONDS[,NAME@SECONDS...]"; nullopt with `error` set when it is not that.
std::optional<std::vector<ScriptedCast>> ParseScriptedCasts(std::string_view text,
                                                            std::string& error);

class ScriptedCasts : public platform::Component {
  public:
    platform::Ref<platform::GameObject> hero;
    std::vector<ScriptedCast> casts;

  protected:
    void FixedUpdate() override;

  private:
    std::size_t _next = 0;
};

/// Adds the casts for `hero`; the error names an ability the hero does not have (empty: fine).
std::string AddScriptedCasts(platform::GameObject& hero, std::vector<ScriptedCast> casts);

}  // namespace VYR::Content
