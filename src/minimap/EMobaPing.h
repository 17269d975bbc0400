// The kinds of ping a player drops on the map.
#pragma once

#include <cstdint>
#include <string_view>

namespace VYR::MOBAGame::Minimap {

// Numbers the ping kinds explicitly and gives each a printable name, with None standing for no
// kind chosen. A new kind needs its own case in the name switch.
enum class EMobaPing : std::int32_t {
    None = 0,
    OnMyWay = 1,
    Danger = 2,
    AssistMe = 3,
    EnemyMissing = 4
};

inline std::string_view EMobaPingName(EMobaPing ping) {
    switch (ping) {
        case EMobaPing::None:
            return "None";
        case EMobaPing::OnMyWay:
            return "OnMyWay";
        case EMobaPing::Danger:
            return "Danger";
        case EMobaPing::AssistMe:
            return "AssistMe";
        case EMobaPing::EnemyMissing:
            return "EnemyMissing";
    }
    // Reached by a value outside the enumerators, such as 7 cast to EMobaPing.
    return "Unknown";
}

}  // namespace VYR::MOBAGame::Minimap
