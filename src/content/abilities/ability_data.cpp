/*
 * Turns ability JSON into AbilityDefinition records held in a catalog searched by name.
 * LoadAbilityCatalog gives the store a callback that runs ParseAbilityCatalog, which runs
 * ParseAbilityDefinition on each entry; that one reads the plain fields, then the target kinds,
 * the damages and the kit values the schema names. Order matters inside an entry: the name must be
 * known before the kit, and MaxLevel before the current level and the fitting of the tables.
 * Problems are reported with their place in the JSON.
 */
#include "content/abilities/ability_data.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "actors/abilities/AbilityInputSlots.h"
#include "actors/abilities/PerLevelTables.h"
#include "core/types/EnumNames.h"

namespace VYR::Content {

namespace {

using Actors::Abilities::AbilityDamage;
using Actors::Abilities::SHeroAbilityData;

using Actors::Abilities::kAbilityInputNames;

/// Index of `text` in `names`, or -1 (reported at `key`).
template <std::size_t N>
int NameIndex(const platform::JsonReader& r, std::string_view key,
              const std::array<std::string_view, N>& names) {
    // An empty text returns -1 without a message from here; any other unknown text is reported
    // with the whole list of allowed names.
    const std::string text = r.String(key);
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<int>(i);
    if (!text.empty()) {
        std::string list;
        // The separator is left out while the list is still empty, so the names A and B give "A"
        // and then "A, B".
        for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        r.Fail(key, "expected one of " + list + ", got \"" + text + "\"");
    }
    // Positions start at 0, so -1 can't be mistaken for a name; the caller tests for slot >= 0.
    return -1;
}

// The schema, not the file, decides which kit values are read and within which limits.
void ReadKit(const platform::JsonReader& r, const KitSchema& schema, AbilityDefinition& def) {
    const auto fields = schema.find(def.name);
    if (fields == schema.end() || fields->second.empty()) {
        // Values under a "Kit" the schema knows nothing of would never be read, so their presence
        // is reported instead of being passed over.
        if (r.Has("Kit")) r.Fail("Kit", "\"" + def.name + "\" has no kit values");
        return;
    }
    const platform::JsonReader kit = r.Object("Kit");
    for (const KitField& f : fields->second) {
        const std::string key(f.key);
        // A field lands in exactly one of the two maps. Asking for a per-level key through Kit()
        // gives 0, and asking for a single value through KitTable() gives an empty table.
        if (f.perLevel)
            def.kitTables[key] = kit.FloatArray(f.key, f.min, f.max);
        else
            def.kit[key] = kit.Float(f.key, f.min, f.max);
    }
}

}  // namespace

// Reads one entry in an order the later steps depend on. The tables are taken as written first and
// are fitted to MaxLevel only at the end.
AbilityDefinition ParseAbilityDefinition(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema) {
    AbilityDefinition def;
    def.name = r.String("name");
    SHeroAbilityData& d = def.data;
    d.AbilityName = r.String("AbilityName");
    d.AbilityDescription = r.String("AbilityDescription", true);
    d.Icon = r.String("Icon");
    // The position in kAbilityInputNames is cast straight to the enum, so that array has to keep
    // the order of the enum's values. With an unknown name the slot is left unset.
    if (const int slot = NameIndex(r, "InputButtonType", kAbilityInputNames); slot >= 0)
        d.InputButtonType =
            Actors::Abilities::AbilityInputSlot(static_cast<VYR_EAbilityInputType>(slot));
    d.AbilityTargetingDisplayType = r.Enum<VYR_EAbilityDisplay>(
        "AbilityTargetingDisplayType", {{"None", VYR_EAbilityDisplay::None},
                                        {"Arrow", VYR_EAbilityDisplay::Arrow},
                                        {"MultiArrow", VYR_EAbilityDisplay::MultiArrow},
                                        {"CrossHair", VYR_EAbilityDisplay::CrossHair},
                                        {"Cone", VYR_EAbilityDisplay::Cone}});
    d.Type = r.Enum<EHeroAbilityType>("Type", {{"ACTIVE", EHeroAbilityType::ACTIVE},
                                               {"PASSIVE", EHeroAbilityType::PASSIVE},
                                               {"TOGGLE", EHeroAbilityType::TOGGLE}});
    d.DefaultTargetingPriority = ReadTargetingPriority(r);
    d.MaxLevel = r.Int("MaxLevel", 1, 10);
    // The upper limit is the MaxLevel read just above: with MaxLevel 5, the range is 0 to 5.
    d.CurrentLevel = r.Int("CurrentLevel", 0, d.MaxLevel);
    d.CanCancelRecall = r.Bool("CanCancelRecall");
    d.CanCancelOtherAbility = r.Bool("CanCancelOtherAbility");
    d.IsCancelable = r.Bool("IsCancelable");
    d.AbilityRangePerLevel = r.FloatArray("AbilityRangePerLevel", 0.0, 1000.0);
    d.CooldownPerLevel = r.FloatArray("CooldownPerLevel", 0.0, 3600.0);
    d.ManaCostPerLevel = r.IntArray("ManaCostPerLevel", 0, 100'000);
    // The second argument is what an absent field reads as, which makes this field and the two
    // after it optional.
    d.HasSubAbilities = r.Bool("HasSubAbilities", false);
    d.HasOverlayAbility = r.Bool("HasOverlayAbility", false);
    d.OverlayAbilityIcon = r.String("OverlayAbilityIcon", std::string());
    d.AbilityDamages = ReadAbilityDamages(r, dealers);
    // Looks the schema up by def.name, so it can't move above the reading of the name.
    ReadKit(r, schema, def);

    // The model's authoring validation, at load, naming where the table was authored.
    const std::string where = r.Errors().File() + ": " + r.Path();
    // Runs when all three tables and MaxLevel are known: with MaxLevel 3, a cooldown table of four
    // values is fitted to three. The warning starts with the file and path held in `where`.
    Actors::Abilities::FitAbilityTables(d.AbilityRangePerLevel, d.CooldownPerLevel,
                                        d.ManaCostPerLevel, d.MaxLevel, where);
    Actors::Abilities::FitDamagesToMaxLevel(d.AbilityDamages, d.MaxLevel, where);
    return def;
}

// Keeps the order of the file and leaves out bad entries: Hero, Foo, Minion gives Hero, Minion and
// one error at the second element.
TargetPriorityList ReadTargetingPriority(const platform::JsonReader& r) {
    TargetPriorityList priority;
    const std::vector<platform::JsonReader> items = r.Array("DefaultTargetingPriority");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& node = items[i].Node();
        // The type is tested first because get<std::string>() throws on a node that is not a
        // string; such a node takes the same error path as an unknown word.
        const auto kind = node.is_string()
                              ? ParseEnum<VYR_ETargetDescription>(node.get<std::string>())
                              : std::nullopt;
        if (kind)
            priority.push_back(*kind);
        else
            r.Errors().Add(items[i].Path(), "expected one of Tower, Minion, Monster, Hero, got " +
                                                platform::DescribeJson(node));
    }
    return priority;
}

// Entries keep the order of the file. One whose formula is not found is reported but still
// appended, with a null DamageType.
std::vector<AbilityDamage> ReadAbilityDamages(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    std::vector<AbilityDamage> damages;
    if (!r.Has("AbilityDamages")) return damages;
    // An ability deals a few kinds of damage; thousands of entries are a slip, not a design.
    constexpr std::size_t kMaxAbilityDamages = 16;
    // An empty array is accepted; a seventeenth entry is over the limit.
    for (const platform::JsonReader& e : r.Array("AbilityDamages", 0, kMaxAbilityDamages)) {
        AbilityDamage d;
        const std::string formula = e.String("DamageType");
        // An empty formula is neither looked up nor reported here.
        if (!formula.empty()) {
            d.DamageType = dealers.Ability(formula);
            if (!d.DamageType)
                e.Fail("DamageType", "\"" + formula +
                                         "\" is not an ability formula asset of "
                                         "damage/dealers.json");
        }
        d.DamagePerLevel = e.IntArray("DamagePerLevel", 0, 100'000);
        damages.push_back(std::move(d));
    }
    return damages;
}

// A missing key reads as 0, so the result alone does not tell it from an authored 0.
float AbilityDefinition::Kit(std::string_view key) const {
    const auto it = kit.find(key);
    return it == kit.end() ? 0.0f : it->second;
}

// Returns a copy, empty for a missing key; check its size before indexing by level.
std::vector<float> AbilityDefinition::KitTable(std::string_view key) const {
    const auto it = kitTables.find(key);
    return it == kitTables.end() ? std::vector<float>{} : it->second;
}

// Scans in file order, so the first of two equal names wins. The pointer leads into the catalog's
// own vector and must not outlive it.
const AbilityDefinition* AbilityCatalog::Find(const std::string& name) const {
    for (const AbilityDefinition& d : _entries)
        if (d.name == name) return &d;
    return nullptr;
}

AbilityCatalog ParseAbilityCatalog(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema) {
    std::vector<AbilityDefinition> entries;
    std::set<std::string> names;
    for (const platform::JsonReader& r : file.Array("abilities", 1)) {
        AbilityDefinition def = ParseAbilityDefinition(r, dealers, schema);
        // insert() yields false for a name already seen. Empty names are kept out of the set, so
        // two nameless entries are not also called duplicates.
        if (!def.name.empty() && !names.insert(def.name).second)
            r.Fail("name", "\"" + def.name + "\" is already the name of another ability");
        entries.push_back(std::move(def));
    }
    return AbilityCatalog(std::move(entries));
}

platform::AssetResult<AbilityCatalog> LoadAbilityCatalog(
    platform::AssetStore& store, const std::string& relativePath,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const KitSchema& schema) {
    // The callback holds the dealers and the schema by reference, so both must be alive whenever
    // the store runs it.
    return store.Load<AbilityCatalog>(
        relativePath, [&dealers, &schema](const platform::JsonReader& r) {
            // The whole file is parsed before the check below, so the order of its entries does
            // not matter. Schema names without any fields are required too.
            AbilityCatalog catalog = ParseAbilityCatalog(r, dealers, schema);
            // A kit needs every one of its abilities.
            for (const auto& [name, fields] : schema)
                if (!catalog.Find(name))
                    r.Errors().Add(r.Path() + "abilities", "no ability named \"" + name + "\"");
            return catalog;
        });
}

}  // namespace VYR::Content
