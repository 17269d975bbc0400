/*
 * Loads the four minion files, resolves the caster's shot by name and builds the factory for both
 * kinds of minion. The steps depend on each other: the object templates read the loaded data and
 * the shot out of `out`, and the factory takes the finished templates. If a file fails to load,
 * `out` is left untouched; a wrong projectile name is found only after the four assets have been
 * stored in it.
 */
#include "content/minions/minion_content.h"

#include "content/minions/minion_templates.h"
#include "content/projectiles/projectile_templates.h"
#include "factories/templates/template_parsers.h"

namespace VYR::Content {

MinionObjectSettings ParseMinionObjectSettings(const platform::JsonReader& r) {
    MinionObjectSettings s;
    s.SpawnIslandCoordinates = r.Vec2("SpawnIslandCoordinates");
    s.SightRadius = r.Float("SightRadius", 1.0, 30.0);
    s.BodyRadius = r.Float("BodyRadius", 0.1, 2.0);
    s.CasterProjectile = r.String("CasterProjectile");
    s.DefaultTargetingPriority = Factory::ReadTargetKinds(r, "DefaultTargetingPriority");
    return s;
}

platform::Status LoadMinionContent(
    platform::AssetStore& store,
    const Controllers::Attack::Implementation::DamageDealerCatalog* dealers,
    const ProjectileCatalog* projectiles,
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> targettableMap, MinionContent& out) {
    using Factory::Minion::ParseMinionDataTemplate;
    using Factory::Minion::VYR_SO_MinionDataTemplate;
    auto melee =
        store.Load<VYR_SO_MinionDataTemplate>(MinionContent::kMeleeFile, ParseMinionDataTemplate);
    auto caster =
        store.Load<VYR_SO_MinionDataTemplate>(MinionContent::kCasterFile, ParseMinionDataTemplate);
    auto waves = store.Load<Lanes::VYR_SO_MinionWaveSettings>(MinionContent::kWavesFile,
                                                              Lanes::ParseMinionWaveSettings);
    auto objects =
        store.Load<MinionObjectSettings>(MinionContent::kObjectsFile, ParseMinionObjectSettings);
    // The four loads have all run before the first check, so one attempt reports the problems of
    // every file together.
    platform::Status status = melee.status;
    status.Add(caster.status).Add(waves.status).Add(objects.status);
    if (!status) return status;
    out.melee = melee.asset;
    out.caster = caster.asset;
    out.waves = waves.asset;
    out.objects = objects.asset;
    // Without a catalog the name is not checked and the caster's projectile template keeps its
    // default. With one, a name that exists but belongs to another controller kind fails just like
    // an unknown name.
    const ProjectileSettings* shot =
        projectiles ? projectiles->Find(out.objects->CasterProjectile) : nullptr;
    if (projectiles && (!shot || shot->controller != ProjectileController::Minion))
        return platform::Status::Failure(
            (store.Root() / MinionContent::kObjectsFile).string() +
            ": /CasterProjectile: expected the name of a \"Minion\" projectile of " +
            "projectiles/projectiles.json, got \"" + out.objects->CasterProjectile + "\"\n");
    if (shot)
        out.casterProjectile = ProjectileTemplate(
            *shot, {dealers ? dealers->ForUnit("CasterMinion") : nullptr, targettableMap});

    // MinionObjectTemplate copies what it needs from `out`, so the assets and the caster's shot
    // must be in place by now; changing them later would not reach these templates.
    Factory::Minion::VYR_SO_Minion_Factory::Settings settings;
    settings.meleeObjectTemplate =
        MinionObjectTemplate(Actor::Minion::EMinionType::MELEE, out, dealers, targettableMap);
    settings.casterObjectTemplate =
        MinionObjectTemplate(Actor::Minion::EMinionType::CASTER, out, dealers, targettableMap);
    settings._meleeMinionTemplate = out.melee;
    settings._casterMinionTemplate = out.caster;
    settings._minionSpawnIslandCoordinates = out.objects->SpawnIslandCoordinates;
    // The last use of the map, hence the move: moving it any earlier would hand a null pointer to
    // the templates above.
    out.factory = std::make_shared<Factory::Minion::VYR_SO_Minion_Factory>(
        std::move(settings), std::move(targettableMap));
    return platform::Status::Success();
}

}  // namespace VYR::Content
