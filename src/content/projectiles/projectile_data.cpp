/*
 * Reads the authored projectile list from JSON into a catalog searched by name.
 * ParseProjectileCatalog hands each array element to ParseProjectile, which checks fields and
 * ranges, and itself checks what one entry cannot know: whether its name is taken.
 */
#include "content/projectiles/projectile_data.h"

#include <set>

namespace VYR::Content {

namespace {

ProjectileSettings ParseProjectile(const platform::JsonReader& r) {
    ProjectileSettings s;
    s.name = r.String("name");
    s.controller = r.Enum<ProjectileController>(
        "controller", {{"Hero", ProjectileController::Hero},
                       {"Minion", ProjectileController::Minion},
                       {"Tower", ProjectileController::Tower},
                       {"StraightLine", ProjectileController::StraightLine}});
    s.speed = r.Float("Speed", 0.1, 200.0);
    s.colliderRadius = r.Float("ColliderRadius", 0.05, 5.0);
    // For homing kinds the mere presence of the key is reported, even with the value false, and
    // the setting keeps its default of false.
    if (s.controller == ProjectileController::StraightLine)
        s.destroyOnHit = r.Bool("DestroyOnHit");
    else if (r.Has("DestroyOnHit"))
        r.Fail("DestroyOnHit",
               "only a StraightLine projectile can be destroyed by its first hit; "
               "a homing one always ends on its target");
    const platform::JsonReader impact = r.Object("Impact");
    s.impact.particles = impact.Int("Particles", 0, 200);
    s.impact.lifetime = impact.Float("Lifetime", 0.05, 5.0);
    s.impact.size = impact.Float("Size", 0.01, 5.0);
    return s;
}

}  // namespace

// The match is exact. The pointer leads into the catalog's own vector, so it must not outlive the
// catalog.
const ProjectileSettings* ProjectileCatalog::Find(const std::string& name) const {
    for (const ProjectileSettings& s : _entries)
        if (s.name == name) return &s;
    return nullptr;
}

ProjectileCatalog ParseProjectileCatalog(const platform::JsonReader& file) {
    std::vector<ProjectileSettings> entries;
    std::set<std::string> names;
    for (const platform::JsonReader& r : file.Array("projectiles", 1)) {
        ProjectileSettings s = ParseProjectile(r);
        // insert returns false in second for a name already in the set, so of two equal names the
        // later entry is reported. Empty names skip this test.
        if (!s.name.empty() && !names.insert(s.name).second)
            r.Fail("name", "\"" + s.name + "\" is already the name of another projectile");
        entries.push_back(std::move(s));
    }
    return ProjectileCatalog(std::move(entries));
}

}  // namespace VYR::Content
