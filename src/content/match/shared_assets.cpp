/*
 * Loads the data that a match shares and keeps it as a service on the world. Install fills a fresh
 * SharedAssets and adds it to the world only when everything loaded. LoadAll runs the loaders in
 * order of dependence: later ones read members set by earlier ones, such as the damage catalog,
 * the projectiles and the level table. A loader whose input is missing skips the dependent work
 * without a message of its own, as the cause is already in the combined status. The factories and
 * templates made here hold the shared targettableMap, so what they create meets in one registry.
 */
#include "content/match/shared_assets.h"

#include "content/heroes/hero_ability_kit.h"
#include "content/heroes/hero_catalogue.h"
#include "content/heroes/hero_file.h"
#include "content/heroes/hero_templates.h"
#include "content/map/map_loader.h"
#include "content/monster/monster_template.h"
#include "content/projectiles/projectile_templates.h"
#include "core/types/EnumNames.h"

namespace VYR::Content {

namespace {
using Actor::Hero::Factory::ValidateHeroGrowth;
using Actor::Hero::Factory::VYR_SO_Hero_Factory;
using Actor::Hero::Factory::VYR_SO_HeroDataTemplate;
}  // namespace

SharedAssets* SharedAssets::Of(const platform::World& world) {
    return world.GetService<SharedAssets>();
}

// Loads into a candidate beside the world, so a failed load leaves the world without assets and a
// later call can try again. If assets are already installed, dataRoot is ignored.
platform::Status SharedAssets::Install(platform::World& world,
                                       const std::filesystem::path& dataRoot) {
    if (Of(world)) return platform::Status::Success();
    auto candidate = std::make_unique<SharedAssets>(dataRoot);
    if (platform::Status loaded = candidate->LoadAll(); !loaded) return loaded;
    world.AddService<SharedAssets>(std::move(*candidate));
    return platform::Status::Success();
}

const HeroContent& SharedAssets::Hero(::Heroes hero) const {
    // Static, so that a reference can be returned for a hero without an entry; the caller gets
    // empty content and tests its fields.
    static const HeroContent kNone;
    const auto it = heroes.find(hero);
    return it == heroes.end() ? kNone : it->second;
}

// A failed loader does not stop the rest, so one run reports the problems of all files. The order
// matters: abilities need damage dealers and projectiles, AI levels need the level table and every
// kit, and heroes need all that their templates refer to.
platform::Status SharedAssets::LoadAll() {
    platform::Status status;
    status.Add(LoadLevels());
    status.Add(LoadDamageDealers());
    status.Add(LoadProjectiles());
    status.Add(LoadAbilities());
    status.Add(LoadMap());
    status.Add(LoadCamera());
    status.Add(LoadAIAbilityLevels());
    status.Add(LoadHeroes());
    status.Add(
        LoadMinionContent(store, damageDealers.get(), projectiles.get(), targettableMap, minions));
    status.Add(LoadTowerContent(
        store, {damageDealers.get(), projectiles.get(), targettableMap, deathEvent, announcerData},
        towers));
    status.Add(LoadRiverMonster());
    return status;
}

platform::Status SharedAssets::LoadLevels() {
    auto levels =
        store.Load<InGameLevels::VYR_SO_LevelSystem>(kLevelsFile, InGameLevels::ParseLevelSystem);
    levelSystem = levels.asset;
    // The explicit move is needed: a member of a local variable is not moved by a plain return.
    return std::move(levels.status);
}

platform::Status SharedAssets::LoadDamageDealers() {
    auto dealers = Controllers::Attack::Implementation::LoadDamageDealerCatalog(store);
    damageDealers = dealers.asset;
    return std::move(dealers.status);
}

platform::Status SharedAssets::LoadProjectiles() {
    auto catalog = store.Load<ProjectileCatalog>(kProjectilesFile, ParseProjectileCatalog);
    projectiles = catalog.asset;
    if (projectiles)
        if (const ProjectileSettings* shot = projectiles->Find("SkillShot"))
            skillShot = std::make_shared<const platform::ObjectTemplate>(
                ProjectileTemplate(*shot, ProjectileWiring{nullptr, targettableMap}));
    // The template gets no damage dealer, unlike the auto attack projectiles in LoadHeroes, which
    // are wired with their hero's.
    return std::move(catalog.status);
}

platform::Status SharedAssets::LoadAbilities() {
    // Ability records name damage formula assets, so they are read only against a loaded catalog.
    if (!damageDealers) return platform::Status::Success();
    platform::Status status;
    auto generic =
        LoadAbilityCatalog(store, kGenericAbilitiesFile, *damageDealers, GenericKitSchema());
    status.Add(generic.status);
    genericAbilities = generic.asset;
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        auto kit = entry.kit->load(store, entry.kit->file, *damageDealers);
        status.Add(kit.status);
        // Creates the hero's entry in the map. LoadHeroes later fills in the rest of the same
        // entry, so the kit is in place when the hero's template is made.
        heroes[entry.hero].kit = kit.asset;
    }
    // Auto attacks name projectiles as well as damage dealers, so they are parsed only when both
    // catalogs are there.
    if (projectiles) {
        auto attacks =
            store.Load<AutoAttackCatalog>(kAutoAttacksFile, [this](const platform::JsonReader& r) {
                return ParseAutoAttackCatalog(r, *damageDealers, *projectiles);
            });
        status.Add(attacks.status);
        autoAttacks = attacks.asset;
    }
    return status;
}

platform::Status SharedAssets::LoadMap() {
    MapLoadResult layout = LoadMapLayout((store.Root() / kMapFile).string());
    map = layout.layout;
    return std::move(layout.status);
}

platform::Status SharedAssets::LoadCamera() {
    auto camera = store.Load<Camera::CameraSetting>(kCameraFile, Camera::ParseCameraSetting);
    if (camera) {
        // Works on a copy, so that the link to the loading data can be set without changing the
        // asset that came from the store.
        auto setting = std::make_shared<Camera::CameraSetting>(*camera.asset);
        setting->loadingData = loadingData;
        cameraSetting = std::move(setting);
    }
    return std::move(camera.status);
}

platform::Status SharedAssets::LoadAIAbilityLevels() {
    // Checked against every kit and the level table, so read only once all of them loaded.
    if (!levelSystem) return platform::Status::Success();
    HeroKitCatalogs kits;
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const HeroContent& content = Hero(entry.hero);
        if (!content.kit) return platform::Status::Success();
        // A plain pointer into the kit, which the `heroes` map keeps alive while the levels are
        // parsed.
        kits[entry.hero] = &content.kit->Abilities();
    }
    auto ai = store.Load<AIAbilityLevelsData>(
        kAILevelsFile, [this, &kits](const platform::JsonReader& r) {
            return ParseAIAbilityLevels(r, kits, levelSystem->MaxLevel());
        });
    aiAbilityLevels = ai.asset;
    return std::move(ai.status);
}

platform::Status SharedAssets::LoadHeroes() {
    platform::Status status;
    for (const HeroCatalogueEntry& entry : HeroCatalogue()) {
        const ::Heroes hero = entry.hero;
        // A reference into the map, so the fields set below join the kit that LoadAbilities
        // stored.
        HeroContent& out = heroes[hero];
        const std::string_view name = ToString(hero);
        auto loaded = store.Load<HeroFile>(entry.dataFile, [name](const platform::JsonReader& r) {
            return ParseHeroFile(r, name);
        });
        status.Add(loaded.status);
        // Goes on to the next hero, so that a single bad file does not hide problems in the
        // others. This hero gets no data and no factory.
        if (!loaded) continue;
        // Each growth problem becomes a failure of its own. The hero is still assembled, but the
        // failed status keeps Install from using any of it.
        if (levelSystem)
            for (const std::string& p :
                 ValidateHeroGrowth(loaded->data, levelSystem->MaxLevel(),
                                    (store.Root() / entry.dataFile).string()))
                status.Add(platform::Status::Failure(p + "\n"));
        // Views of the one loaded file, which they keep alive.
        out.data = std::shared_ptr<const VYR_SO_HeroDataTemplate>(loaded.asset, &loaded->data);
        out.object = std::shared_ptr<const HeroObjectSettings>(loaded.asset, &loaded->object);
        if (damageDealers) out.autoAttackDamage = damageDealers->ForUnit(std::string(name));
        if (const AutoAttackDefinition* attack = autoAttacks ? autoAttacks->For(hero) : nullptr) {
            out.autoAttack = std::shared_ptr<const AutoAttackDefinition>(autoAttacks, attack);
            // `projectiles` needs no check here: autoAttacks is loaded only when the projectile
            // catalog exists, so finding an attack implies it.
            if (const ProjectileSettings* p = projectiles->Find(attack->projectile))
                out.autoAttackProjectile =
                    ProjectileTemplate(*p, {out.autoAttackDamage, targettableMap});
        }
        // Comes last, because HeroUnitTemplate is handed `out` and the fields above must be filled
        // by then.
        out.factory =
            std::make_shared<VYR_SO_Hero_Factory>(HeroUnitTemplate(hero, out), targettableMap);
    }
    return status;
}

platform::Status SharedAssets::LoadRiverMonster() {
    using Factory::RiverMonster::ParseMonsterDataTemplate;
    using Factory::RiverMonster::VYR_SO_MonsterDataTemplate;
    using Factory::RiverMonster::VYR_SO_RiverMonster_Factory;
    auto data = store.Load<VYR_SO_MonsterDataTemplate>(kMonsterFile, ParseMonsterDataTemplate);
    // Copied, not moved, as the camp's status is still to be added and `data` is used again below.
    platform::Status status = data.status;
    // The camp names ability formula assets, so it is read only against a loaded catalog.
    if (!damageDealers) return status;
    auto camp = store.Load<RiverMonsterCamp>(
        kMonsterCampFile,
        [this](const platform::JsonReader& r) { return ParseRiverMonsterCamp(r, *damageDealers); });
    status.Add(camp.status);
    // The factory needs both files. If either failed, riverMonster is left untouched and the
    // status says why.
    if (!data || !camp) return status;
    riverMonster.data = data.asset;
    riverMonster.camp = camp.asset;
    RiverMonsterParts parts{deathEvent, announcerData, damageDealers->ForUnit("RiverMonster"),
                            camp.asset, targettableMap};
    riverMonster.factory = std::make_shared<VYR_SO_RiverMonster_Factory>(
        RiverMonsterObjectTemplate(std::move(parts)), targettableMap, data.asset);
    return status;
}

}  // namespace VYR::Content
