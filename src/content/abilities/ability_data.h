// Authored hero ability data (data/abilities/*.json), loaded and validated once:
//
//   {"abilities": [
//     {"name": "Recall",                       unique key within the file
//      "AbilityName": "Recall", "AbilityDescription": "...", "Icon": "recall",
//      "InputButtonType": "T",                  C1 .. C3_SUB_2, P1..P3, AA, S, T, M, NONE
//      "AbilityTargetingDisplayType": "None",   None, Arrow, MultiArrow, CrossHair, Cone
//      "Type": "ACTIVE",                        ACTIVE, PASSIVE, TOGGLE
//      "DefaultTargetingPriority": ["Hero", "Minion"],
//      "MaxLevel": 1,                           1..10
//      "CurrentLevel": 1,                       0..MaxLevel (0: learnt by spending points)
//      "CanCancelRecall": false, "CanCancelOtherAbility": true, "IsCancelable": true,
//      "AbilityRangePerLevel": [0.0], "CooldownPerLevel": [8.0], "ManaCostPerLevel": [0],
//      "HasSubAbilities": false, "HasOverlayAbility": false, "OverlayAbilityIcon": "",  (optional)
//      "AbilityDamages": [{"DamageType": "<ability formula asset>", "DamagePerLevel": [..]}]
//     }]}
//
// Negative ranges, cooldowns, costs or damages, unknown names and formula assets are errors
// naming the file and the JSON path. A per-level table whose length differs from MaxLevel is
// fitted to it with the model's warning ("CooldownPerLevel can not exceed MaxLevel" ...),
// prefixed by the file and path, as soon as the file is read.
#pragma once

#include <string>
#include <vector>

#include "actors/abilities/SHeroAbilityData.h"
#include "combat/damage/DamageDealerCatalog.h"
#include "platform/assets/asset_store.h"

namespace VYR::Content {

struct AbilityDefinition {
    std::string name;
    Actors::Abilities::SHeroAbilityData data;
};

class AbilityCatalog {
  public:
    explicit AbilityCatalog(std::vector<AbilityDefinition> entries)
        : _entries(std::move(entries)) {}
    /// The definition of this name, or null.
    const AbilityDefinition* Find(const std::string& name) const;
    const std::vector<AbilityDefinition>& Entries() const { return _entries; }

  private:
    std::vector<AbilityDefinition> _entries;
};

/// One ability entry (the object shape above).
AbilityDefinition ParseAbilityDefinition(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

/// "DefaultTargetingPriority": an array of unit kinds ("Tower", "Minion", "Monster", "Hero"); a
/// bad entry is reported at its own element.
TargetPriorityList ReadTargetingPriority(const platform::JsonReader& reader);

/// The optional "AbilityDamages": [{"DamageType": an ability formula asset of
/// damage/dealers.json, "DamagePerLevel": [0 .. 100000, ...]}]; absent reads as none.
std::vector<Actors::Abilities::AbilityDamage> ReadAbilityDamages(
    const platform::JsonReader& reader,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

AbilityCatalog ParseAbilityCatalog(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

/// Loads one ability file below the store's root.
platform::AssetResult<AbilityCatalog> LoadAbilityCatalog(
    platform::AssetStore& store, const std::string& relativePath,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

}  // namespace VYR::Content
