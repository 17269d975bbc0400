/*
 * Turns a time in seconds into clock text. Update passes the world's time to Show until Stop sets
 * the flag that ends this; Show rounds down and skips a second it has already written.
 */
#include "hud/panels/score/MatchClockView.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/world.h"

namespace VYR::Hud {

std::string MatchClockView::ClockText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char out[32];
    std::snprintf(out, sizeof out, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return out;
}

void MatchClockView::Stop(double seconds) {
    _stopped = true;
    Show(seconds);
}

void MatchClockView::Update() {
    if (!_stopped) Show(world().Time().Now());
}

void MatchClockView::Show(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    // `_shown` starts at -1, so second 0 is written too.
    if (whole == _shown) return;
    _shown = whole;
    if (platform::ui::Text* t = text.Get()) t->SetText(ClockText(whole));
}

}  // namespace VYR::Hud
