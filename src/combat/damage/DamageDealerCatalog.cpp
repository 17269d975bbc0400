/*
 * Turns the two damage data files into shared formula objects and answers lookups by asset name or
 * unit kind. Parsing fills the auto-attack and ability maps first, then resolves the master
 * entries against the finished auto-attack map. The unit choices are parsed afterwards, because
 * each one is checked against those same assets. A bad entry is reported through the reader and
 * skipped, so one pass can report several problems. The catalog then only reads the two shared
 * results, and its lookups answer a miss with a warning and null.
 */
#include "combat/damage/DamageDealerCatalog.h"

#include <set>

#include "combat/damage/UnitKinds.h"
#include "combat/damage/VYR_SO_FlatMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatPhysicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioMagicalDamageDealer_Controller.h"
#include "combat/damage/VYR_SO_RatioPhysicalDamageDealer_Controller.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Attack::Implementation {

namespace {

// The type is read separately from the formula and nothing ties the two together: a "Physical"
// formula may be authored with "TRUE", and its hits are then recorded as TRUE.
EDamageType ReadDamageType(const platform::JsonReader& r) {
    return r.Enum<EDamageType>("DamageType", {{"PHYSICAL", EDamageType::PHYSICAL},
                                              {"MAGICAL", EDamageType::MAGICAL},
                                              {"TRUE", EDamageType::TRUE}});
}

std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller> MakeAutoAttack(EAutoAttackFormula f,
                                                                        EDamageType type) {
    // There is no default case, so a compiler that checks enum switches can point out a formula
    // added without a case here. The null after the switch is reached only by a value outside the
    // enumerators.
    switch (f) {
        case EAutoAttackFormula::Physical:
            return std::make_shared<const VYR_SO_PhysicalDamageDealer_Controller>(type);
        case EAutoAttackFormula::Magic:
            return std::make_shared<const VYR_SO_MagicDamageDealer_Controller>(type);
        case EAutoAttackFormula::True:
            return std::make_shared<const VYR_SO_TrueDamageDealer_Controller>(type);
    }
    return nullptr;
}

// Ability counterpart of MakeAutoAttack. The separate return type keeps the families apart, since
// ability formulas also take a base damage when applied.
std::shared_ptr<const VYR_SO_Abs_AbilityDamageDealer_Controller> MakeAbility(EAbilityFormula f,
                                                                             EDamageType type) {
    switch (f) {
        case EAbilityFormula::FlatPhysical:
            return std::make_shared<const VYR_SO_FlatPhysicalDamageDealer_Controller>(type);
        case EAbilityFormula::FlatMagical:
            return std::make_shared<const VYR_SO_FlatMagicalDamageDealer_Controller>(type);
        case EAbilityFormula::FlatTrue:
            return std::make_shared<const VYR_SO_FlatTrueDamageDealer_Controller>(type);
        case EAbilityFormula::RatioPhysical:
            return std::make_shared<const VYR_SO_RatioPhysicalDamageDealer_Controller>(type);
        case EAbilityFormula::RatioMagical:
            return std::make_shared<const VYR_SO_RatioMagicalDamageDealer_Controller>(type);
    }
    return nullptr;
}

/// Reads one family's array of {"name", "formula", "DamageType"} entries into `out`.
template <class Formula, class Asset, class Make>
void ReadFamily(const platform::JsonReader& root, std::string_view key,
                std::initializer_list<std::pair<std::string_view, Formula>> formulas, Make make,
                std::map<std::string, std::shared_ptr<const Asset>>& out) {
    for (const platform::JsonReader& entry : root.Array(key, 1)) {
        // All three fields are read before the name is checked, so an unnamed entry still has its
        // formula and type read before it is skipped.
        const std::string name = entry.String("name");
        const Formula formula = entry.template Enum<Formula>("formula", formulas);
        const EDamageType type = ReadDamageType(entry);
        if (name.empty()) continue;
        // The first entry with a name wins and a later one is reported and dropped. Each family
        // has its own map, so an auto-attack and an ability asset may share a name.
        if (out.contains(name)) {
            entry.Fail("name", "duplicate asset name " + platform::QuoteText(name));
            continue;
        }
        out.emplace(name, make(formula, type));
    }
}

/// The master's entry `field`: the name of an auto-attack asset of concrete type `Asset`.
template <class Asset>
std::shared_ptr<const Asset> MasterEntry(const platform::JsonReader& master, std::string_view field,
                                         const DamageDealerSet& set, std::string_view formulaName) {
    const std::string name = master.String(field);
    // An empty name ends here without a lookup, which avoids a second message about an asset with
    // no name.
    if (name.empty()) return nullptr;
    auto it = set.autoAttack.find(name);
    if (it == set.autoAttack.end()) {
        master.Fail(field, "no auto-attack asset named " + platform::QuoteText(name));
        return nullptr;
    }
    // The map stores base pointers, so the cast is what checks the formula: "PhysicalDamage"
    // naming an asset built with "Magic" gives null and is reported. On success the result shares
    // ownership with the map entry, so both refer to one object.
    auto asset = std::dynamic_pointer_cast<const Asset>(it->second);
    if (!asset)
        master.Fail(field, "asset " + platform::QuoteText(name) + " must use the " +
                               std::string(formulaName) + " formula");
    return asset;
}

}  // namespace

DamageDealerSet ParseDamageDealerSet(const platform::JsonReader& reader) {
    DamageDealerSet set;
    ReadFamily<EAutoAttackFormula, VYR_SOAbs_DamageDealer_Controller>(
        reader, "autoAttack",
        {{"Physical", EAutoAttackFormula::Physical},
         {"Magic", EAutoAttackFormula::Magic},
         {"True", EAutoAttackFormula::True}},
        MakeAutoAttack, set.autoAttack);
    ReadFamily<EAbilityFormula, VYR_SO_Abs_AbilityDamageDealer_Controller>(
        reader, "ability",
        {{"FlatPhysical", EAbilityFormula::FlatPhysical},
         {"FlatMagical", EAbilityFormula::FlatMagical},
         {"FlatTrue", EAbilityFormula::FlatTrue},
         {"RatioPhysical", EAbilityFormula::RatioPhysical},
         {"RatioMagical", EAbilityFormula::RatioMagical}},
        MakeAbility, set.ability);

    // Must follow the auto-attack family, because MasterEntry searches set.autoAttack. The ability
    // assets are not consulted.
    const platform::JsonReader master = reader.Object("master");
    auto physical = MasterEntry<VYR_SO_PhysicalDamageDealer_Controller>(master, "PhysicalDamage",
                                                                        set, "Physical");
    auto magical =
        MasterEntry<VYR_SO_MagicDamageDealer_Controller>(master, "MagicalDamage", set, "Magic");
    auto trueDamage =
        MasterEntry<VYR_SO_TrueDamageDealer_Controller>(master, "TrueDamage", set, "True");
    // The master object is created even when an entry failed to resolve, so set.master itself is
    // not null although its members may be.
    set.master = std::make_shared<const VYR_SO_MasterDamageDealer_Controller>(
        std::move(physical), std::move(magical), std::move(trueDamage));
    return set;
}

std::map<std::string, std::string> ParseDamageUnitChoices(const platform::JsonReader& reader,
                                                          const DamageDealerSet& dealers) {
    std::map<std::string, std::string> choices;
    const platform::JsonReader units = reader.Object("units");
    // This pass checks the kinds that are present; the one after it looks for those left out.
    for (const std::string& kind : units.Keys()) {
        if (!IsUnitKind(kind)) {
            // Builds the list for the message. The separator is added only once names has text,
            // giving "Adae, Jelina, MeleeMinion" with no leading comma.
            std::string names;
            for (std::string_view k : kUnitKinds)
                names += (names.empty() ? "" : ", ") + std::string(k);
            units.Fail(kind, "unknown unit kind (expected one of " + names + ")");
            continue;
        }
        // The key comes from Keys(), so it exists; indexing a const JSON object with an absent key
        // would be undefined.
        const nlohmann::json& value = units.Node()[kind];
        // Tested before get<std::string>(), which throws on another JSON type. A value of 5 is
        // thus reported against its kind and the loop goes on.
        if (!value.is_string()) {
            units.Fail(kind, "expected the name of an auto-attack asset, got " +
                                 platform::DescribeJson(value));
            continue;
        }
        const std::string name = value.get<std::string>();
        if (!dealers.autoAttack.contains(name)) {
            units.Fail(kind, "no auto-attack asset named " + platform::QuoteText(name));
            continue;
        }
        choices.emplace(kind, name);
    }
    // Runs only when "units" is present and the reader is on an object; otherwise a single missing
    // section would add six more messages, one per kind.
    if (units.IsObject() && reader.Has("units"))
        for (std::string_view kind : kUnitKinds)
            if (!units.Has(kind))
                units.Fail(kind, "missing field (every unit kind names its auto-attack asset)");
    return choices;
}

std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller> DamageDealerCatalog::AutoAttack(
    const std::string& name) const {
    // The returned pointer shares ownership, so an asset outlives the catalog while a caller holds
    // it. Callers must handle null.
    if (auto it = _dealers->autoAttack.find(name); it != _dealers->autoAttack.end())
        return it->second;
    platform::Log::Warning("no auto-attack damage asset named " + platform::QuoteText(name));
    return nullptr;
}

std::shared_ptr<const VYR_SO_Abs_AbilityDamageDealer_Controller> DamageDealerCatalog::Ability(
    const std::string& name) const {
    if (auto it = _dealers->ability.find(name); it != _dealers->ability.end()) return it->second;
    platform::Log::Warning("no ability damage asset named " + platform::QuoteText(name));
    return nullptr;
}

// Resolves in two steps, kind to asset name and then name to asset. With a catalog from
// LoadDamageDealerCatalog the second step finds its asset, since the names were checked against
// the same set.
std::shared_ptr<const VYR_SOAbs_DamageDealer_Controller> DamageDealerCatalog::ForUnit(
    const std::string& unitKind) const {
    auto it = _unitChoices->find(unitKind);
    if (it == _unitChoices->end()) {
        platform::Log::Warning("damage/units.json names no damage asset for unit kind " +
                               platform::QuoteText(unitKind));
        return nullptr;
    }
    return AutoAttack(it->second);
}

platform::AssetResult<DamageDealerCatalog> LoadDamageDealerCatalog(platform::AssetStore& store) {
    // The dealers come first because the units are validated against them; if they fail,
    // units.json is not loaded and their status is returned.
    auto dealers = store.Load<DamageDealerSet>("damage/dealers.json", ParseDamageDealerSet);
    if (!dealers) return {nullptr, dealers.status};
    const DamageDealerSet& set = *dealers.asset;
    // The lambda adapts the two-argument parser to the store's one-argument form. It holds set by
    // reference, which stays valid during this call because dealers owns the asset.
    auto units = store.Load<std::map<std::string, std::string>>(
        "damage/units.json",
        [&set](const platform::JsonReader& r) { return ParseDamageUnitChoices(r, set); });
    if (!units) return {nullptr, units.status};
    return {std::make_shared<const DamageDealerCatalog>(dealers.asset, units.asset), {}};
}

}  // namespace VYR::Controllers::Attack::Implementation
