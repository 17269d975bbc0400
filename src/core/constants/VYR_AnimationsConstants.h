// Names of the animator parameters that views set on a unit's animation controller.
#pragma once

#include <string_view>

namespace VYR {

struct VYR_AnimationsConstants {
    static constexpr std::string_view MovementBlendThree = "MOVEMENT_BT";  ///< movement blend state
    static constexpr std::string_view Trigger_Disengage = "DISENGAGE";     ///< trigger
    static constexpr std::string_view Trigger_Engage = "ENGAGE";           ///< trigger
    static constexpr std::string_view Trigger_AutoAttack = "AUTO_ATTACK";  ///< trigger
    static constexpr std::string_view Trigger_Ability1 = "ABILITY_1";      ///< trigger
    static constexpr std::string_view Trigger_Ability1_Sub1 = "ABILITY_1_SUB_1";  ///< trigger
    static constexpr std::string_view Trigger_Ability1_Sub2 = "ABILITY_1_SUB_2";  ///< trigger
    static constexpr std::string_view Trigger_Ability2 = "ABILITY_2";             ///< trigger
    static constexpr std::string_view Trigger_Ability2_Sub1 = "ABILITY_2_SUB_1";  ///< trigger
    static constexpr std::string_view Trigger_Ability2_Sub2 = "ABILITY_2_SUB_2";  ///< trigger
    static constexpr std::string_view Trigger_Ability3 = "ABILITY_3";             ///< trigger
    static constexpr std::string_view Trigger_Ability3_Sub1 = "ABILITY_3_SUB_1";  ///< trigger
    static constexpr std::string_view Trigger_Ability3_Sub2 = "ABILITY_3_SUB_2";  ///< trigger
    static constexpr std::string_view Trigger_Dead = "DEAD";                      ///< trigger
    static constexpr std::string_view Trigger_Respawn = "RESPAWN";                ///< trigger
    static constexpr std::string_view Trigger_Recall = "RECALL";                  ///< trigger
    static constexpr std::string_view Float_Speed = "SPEED";          ///< float parameter
    static constexpr std::string_view Bool_Combo = "COMBO";           ///< boolean parameter
    static constexpr std::string_view Int_ComboCount = "COMBOCOUNT";  ///< integer parameter
};

}  // namespace VYR
