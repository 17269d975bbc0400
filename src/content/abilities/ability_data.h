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
//      "AbilityDamages": [{"DamageType": "<ability formula asset>", "DamagePerLevel": [..]}],
//      "Kit": {"DashSpeed": 12.0, ...}          the values of the ability's own model, as the
//     }]}                                       kit's schema names them (required, in range)
//
// Negative ranges, cooldowns, costs or damages, unknown names and formula assets are errors
// naming the file and the JSON path. A per-level table whose length differs from MaxLevel is
// fitted to it with the model's warning ("CooldownPerLevel can not exceed MaxLevel" ...),
// prefixed by the file and path, as soon as the file is read.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "actors/abilities/SHeroAbilityData.h"
#include "combat/damage/DamageDealerCatalog.h"
#include "platform/assets/asset_store.h"

namespace VYR::Content {

struct AbilityDefinition {
    std::string name;
    Actors::Abilities::SHeroAbilityData data;
    /// The "Kit" values (numbers, and per-level tables), by key.
    std::map<std::string, float, std::less<>> kit;
    std::map<std::string, std::vector<float>, std::less<>> kitTables;

    /// A kit value the schema made required (0 when absent, which a parsed file never is).
    float Kit(std::string_view key) const;
    std::vector<float> KitTable(std::string_view key) const;
};

/// One value of an ability's "Kit" object: its key, range and whether it is a per-level table.
struct KitField {
    std::string_view key;
    double min;
    double max;
    bool perLevel = false;
};
/// The kit values each ability of a file must carry, by the ability's "name". An ability not
/// named here may have no "Kit".
using KitSchema = std::map<std::string, std::vector<KitField>, std::less<>>;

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

/// "DefaultTargetingPriority": an array of unit kinds ("Tower", "Minion", "Monster", "Hero"); a
/// bad entry is reported at its own element.
TargetPriorityList ReadTargetingPriority(const platform::JsonReader& reader);

/// The optional "AbilityDamages": [{"DamageType": an ability formula asset of
/// damage/dealers.json, "DamagePerLevel": [0 .. 100000, ...]}]; absent reads as none.
std::vector<Actors::Abilities::AbilityDamage> ReadAbilityDamages(
    const platform::JsonReader& reader,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

/// One ability entry (the object shape above).
AbilityDefinition ParseAbilityDefinition(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema = {});

AbilityCatalog ParseAbilityCatalog(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema = {});

/// Loads one ability file below the store's root.
platform::AssetResult<AbilityCatalog> LoadAbilityCatalog(
    platform::AssetStore& store, const std::string& relativePath,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema = {});

}  // namespace VYR::Content
