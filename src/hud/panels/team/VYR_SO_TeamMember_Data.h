// The allies' health, shared between the allied heroes (in the map) and the HUD's thumbnails,
// which find each other only by slot index. A slot past the end of a list is a configuration
// error of the asset (the views log it and skip the slot).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VYR::Hud {

struct VYR_SO_TeamMember_Data {
    std::vector<std::int32_t> _heroCurrentHealth;
    std::vector<std::int32_t> _heroMaxHealth;
    /// Authored lists, not read.
    std::vector<std::string> _selectedteamMembers;
    std::vector<std::string> _allteamMembers;
};

}  // namespace VYR::Hud
