// Every text the minimap's HUD shows, by its key in the "minimap" string table, with the English
// text (the table's entry for English, and what a world without the localization service
// shows).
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
inline constexpr MinimapText kZoom{"zoom", "Zoom"};
inline constexpr MinimapText kClose{"close", "Close"};
inline constexpr MinimapText kEnlarge{"enlarge", "Large"};
inline constexpr MinimapText kPing{"ping", "Ping"};
inline constexpr MinimapText kTooManyPings{"too_many_pings", "Too Many Pings!"};
inline constexpr MinimapText kOnMyWay{"on_my_way", "On my way"};
inline constexpr MinimapText kDanger{"danger", "Danger"};
inline constexpr MinimapText kAssistMe{"assist_me", "Assist me"};
inline constexpr MinimapText kEnemyMissing{"enemy_missing", "Enemy missing"};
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
