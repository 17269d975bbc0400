// Every text the minimap's HUD shows, by its key in the "minimap" string table
// (data/locales/<code>.json), with the English text (the table's English entry, and what a
// world without the localization service shows).
#pragma once

#include <array>
#include <string_view>

#include "minimap/EMobaPing.h"

namespace VYR::Content {

inline constexpr const char* kMinimapTable = "minimap";

struct MinimapText {
    std::string_view key;
    std::string_view english;
};

namespace MinimapTexts {
inline constexpr MinimapText kZoom{"Zoom", "Zoom"};
inline constexpr MinimapText kClose{"Close", "Close"};
inline constexpr MinimapText kEnlarge{"Enlarge", "Large"};
inline constexpr MinimapText kPing{"Ping", "Ping"};
inline constexpr MinimapText kTooManyPings{"TooManyPings", "Too Many Pings!"};
inline constexpr MinimapText kOnMyWay{"OnMyWay", "On my way"};
inline constexpr MinimapText kDanger{"Danger", "Danger"};
inline constexpr MinimapText kAssistMe{"AssistMe", "Assist me"};
inline constexpr MinimapText kEnemyMissing{"EnemyMissing", "Enemy missing"};
}  // namespace MinimapTexts

/// The ping menu's label of a kind.
inline MinimapText PingLabel(MOBAGame::Minimap::EMobaPing ping) {
    using MOBAGame::Minimap::EMobaPing;
    switch (ping) {
        case EMobaPing::OnMyWay:
            return MinimapTexts::kOnMyWay;
        case EMobaPing::Danger:
            return MinimapTexts::kDanger;
        case EMobaPing::AssistMe:
            return MinimapTexts::kAssistMe;
        case EMobaPing::EnemyMissing:
        case EMobaPing::None:
            break;
    }
    return MinimapTexts::kEnemyMissing;
}

}  // namespace VYR::Content
