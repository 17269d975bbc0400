/*
 * Reads the auto-attack of each hero and checks it against the projectile catalog. In an entry the
 * hero and controller come first, because the projectile, damage and Wind of Fire rules depend on
 * the controller; the ability and the optional priority switch are read by ParseAbilityDefinition.
 * The set of heroes seen serves twice: to report a second entry for a hero, and after the loop to
 * report heroes without one.
 */
#include "content/abilities/autoattack_data.h"

#include <array>
#include <set>
#include <span>

#include "core/types/EnumNames.h"

namespace VYR::Content {

namespace {
/// Every hero's name with its value, for the "hero" field.
std::span<const std::pair<std::string_view, ::Heroes>> HeroChoices() {
    // Built on the first call and kept static, because the returned span points into it. The enum
    // table holds the value first and the name second; the reader wants them the other way round.
    static const auto choices = [] {
        // Sized from the enum table, so a hero added there becomes a valid choice, and a required
        // entry, without a change here.
        std::array<std::pair<std::string_view, ::Heroes>, EnumNames<::Heroes>::entries.size()> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {EnumNames<::Heroes>::entries[i].second,
                      EnumNames<::Heroes>::entries[i].first};
        return out;
    }();
    return choices;
}
}  // namespace

// The first entry for the hero wins. The pointer leads into the catalog and must not outlive it.
const AutoAttackDefinition* AutoAttackCatalog::For(::Heroes hero) const {
    for (const AutoAttackDefinition& d : _entries)
        if (d.hero == hero) return &d;
    return nullptr;
}

AutoAttackCatalog ParseAutoAttackCatalog(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const ProjectileCatalog& projectiles) {
    std::vector<AutoAttackDefinition> entries;
    std::set<::Heroes> heroes;
    for (const platform::JsonReader& r : file.Array("autoAttacks", 1)) {
        AutoAttackDefinition d;
        d.hero = r.Enum<::Heroes>("hero", HeroChoices());
        // The second entry is reported yet still appended below.
        if (!heroes.insert(d.hero).second) r.Fail("hero", "this hero already has an auto-attack");
        d.kind = r.Enum<AutoAttackKind>("controller", {{"Range", AutoAttackKind::Range},
                                                       {"Jelina", AutoAttackKind::Jelina},
                                                       {"RangeSlash", AutoAttackKind::RangeSlash}});
        d.projectile = r.String("projectile");
        // Only a name that is not empty can be reported as unknown here.
        if (const ProjectileSettings* p = projectiles.Find(d.projectile)) {
            // Straight-line projectiles and RangeSlash must come together. A straight one with
            // Range compares true with false and is reported; a homing one with Jelina compares
            // false with false and passes.
            const bool straight = p->controller == ProjectileController::StraightLine;
            if (straight != (d.kind == AutoAttackKind::RangeSlash))
                r.Fail("projectile",
                       "\"" + d.projectile + "\" is " +
                           (straight ? "a straight-line projectile" : "a homing projectile") +
                           ", which this controller cannot fire");
        } else if (!d.projectile.empty()) {
            r.Fail("projectile", "no projectile \"" + d.projectile + "\" in projectiles.json");
        }
        d.maxCombo = r.Int("MaxCombo", 1, 10);
        d.animationDuration = r.Float("AnimationDuration", 0.0, 10.0);
        d.damageApplicationDelay = r.Float("DamageApplicationDelay", 0.0, 10.0);
        d.ability = ParseAbilityDefinition(r.Object("ability"), dealers);
        // The slash is a skill shot: its hits are the model's damage entries (damage/units.json
        // serves homing kinds only), so a slash without entries would hit for nothing.
        if (d.kind == AutoAttackKind::RangeSlash && d.ability.data.AbilityDamages.empty())
            r.Object("ability").Fail("AbilityDamages",
                                     "a RangeSlash auto-attack deals its damage entries: give "
                                     "it at least one");
        // Other kinds keep the struct's defaults, 10 and 3, and need no "WindOfFire" object.
        if (d.kind == AutoAttackKind::Jelina) {
            const platform::JsonReader w = r.Object("WindOfFire");
            d.windOfFire.timeToRemoveFromTracked = w.Int("TimeToRemoveFromTracked", 1, 3600);
            d.windOfFire.maxStackCount = w.Int("MaxStackCount", 1, 100);
        }
        // Without this object the optional stays empty, which is how a hero without the switch
        // button is told apart.
        if (r.Has("TargetPrioritySwitch")) {
            const platform::JsonReader sw = r.Object("TargetPrioritySwitch");
            d.prioritySwitch = ParseAbilityDefinition(sw, dealers);
            if (d.prioritySwitch->data.DefaultTargetingPriority.empty())
                sw.Fail("DefaultTargetingPriority",
                        "the switch needs the target kinds it turns the auto-attack to");
            // Its own slot: in "AA" the bar would bind it in the auto-attack's place.
            const auto& slot = d.prioritySwitch->data.InputButtonType;
            // The slot is unset when its name was not recognised, so it is tested before InputName
            // is read.
            if (!slot || slot->InputName != "M")
                sw.Fail("InputButtonType", "the target priority switch sits in the \"M\" slot");
        }
        // The entry is moved away here, so every check on d has to come before this.
        entries.push_back(std::move(d));
    }
    // A hero left out would never attack: the match would still run, one-sided, without a word.
    for (const auto& [name, hero] : HeroChoices())
        if (!heroes.contains(hero))
            file.Fail("autoAttacks",
                      "no auto-attack for " + std::string(name) + ": every hero needs one");
    return AutoAttackCatalog(std::move(entries));
}

}  // namespace VYR::Content
