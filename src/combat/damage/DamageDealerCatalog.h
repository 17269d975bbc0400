// The authored damage formula assets and which one each unit kind uses.
//
//   data/damage/dealers.json  every formula asset, by name, with its formula and DamageType, and
//                             the master asset (one auto-attack asset of each kind);
//   data/damage/units.json    unit kind → the auto-attack asset its hits (or its projectiles) use.
//
// Both files are validated when loaded; every problem names the file and the JSON path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_MasterDamageDealer_Controller.h"
#include "platform/assets/asset_store.h"

namespace VYR::Controllers::Attack::Implementation {

/// Formula kinds, as written in the "formula" field.
enum class EAutoAttackFormula { Physical, Magic, True };
enum class EAbilityFormula { FlatPhysical, FlatMagical, FlatTrue, RatioPhysical, RatioMagical };

/// The assets of dealers.json, shared by every unit that names them.
struct DamageDealerSet {
    std::map<std::string, std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller>> autoAttack;
    std::map<std::string, std::shared_ptr<const VYR_SO_Abs_AbilityDamageDealer_Controller>> ability;
    std::shared_ptr<const VYR_SO_MasterDamageDealer_Controller> master;
};

/// Reads dealers.json: {"autoAttack": [{"name", "formula", "DamageType"}...] (at least one),
/// "ability": [...], "master": {"PhysicalDamage", "MagicalDamage", "TrueDamage": auto-attack
/// names whose formula matches the kind}}. Names are unique within a family.
DamageDealerSet ParseDamageDealerSet(const platform::JsonReader& reader);

/// Reads units.json: {"units": {"<unit kind>": "<auto-attack asset name>", ...}} against `dealers`;
/// every kind of kUnitKinds (UnitKinds.h) appears once, and no other name.
std::map<std::string, std::string> ParseDamageUnitChoices(const platform::JsonReader& reader,
                                                          const DamageDealerSet& dealers);

class DamageDealerCatalog {
  public:
    DamageDealerCatalog(std::shared_ptr<const DamageDealerSet> dealers,
                        std::shared_ptr<const std::map<std::string, std::string>> unitChoices)
        : _dealers(std::move(dealers)), _unitChoices(std::move(unitChoices)) {}

    /// The auto-attack asset of this name, or null (with a warning) if there is none.
    std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller> AutoAttack(
        const std::string& name) const;
    /// The ability asset of this name, or null (with a warning) if there is none.
    std::shared_ptr<const VYR_SO_Abs_AbilityDamageDealer_Controller> Ability(
        const std::string& name) const;
    /// The master asset (never null).
    const std::shared_ptr<const VYR_SO_MasterDamageDealer_Controller>& Master() const {
        return _dealers->master;
    }
    /// The auto-attack asset a unit kind uses ("Adae", "MeleeMinion" ...), or null (with a
    /// warning) for a kind units.json does not name.
    std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller> ForUnit(
        const std::string& unitKind) const;

  private:
    std::shared_ptr<const DamageDealerSet> _dealers;
    std::shared_ptr<const std::map<std::string, std::string>> _unitChoices;
};

/// Loads damage/dealers.json and damage/units.json below the store's root (data/).
platform::AssetResult<DamageDealerCatalog> LoadDamageDealerCatalog(platform::AssetStore& store);

}  // namespace VYR::Controllers::Attack::Implementation
