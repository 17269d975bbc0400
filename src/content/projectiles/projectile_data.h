// The authored projectile object templates (data/projectiles/projectiles.json):
//
//   {"projectiles": [
//     {"name": "HeroBolt", "controller": "Hero" | "Minion" | "Tower" | "StraightLine",
//      "Speed": 16.0,            world units per second ("Minion": share of the remaining
//                                distance closed per second)
//      "ColliderRadius": 0.25,   world units; the trigger sphere that touches units
//      "DestroyOnHit": false,    "StraightLine" only (required there): the first hit ends it
//      "Impact": {"Particles": 14, "Lifetime": 0.35, "Size": 0.35}}   the hit effect
//   ]}
//
// Names are unique. Every problem names the file and the JSON path.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/json_reader.h"

namespace VYR::Content {

enum class ProjectileController { Hero, Minion, Tower, StraightLine };

struct ImpactSettings {
    /// Particles of the burst; 0 shows nothing.
    int particles = 12;
    /// Seconds the burst lives (the effect object then removes itself).
    float lifetime = 0.35f;
    /// Particle diameter at emission, world units.
    float size = 0.35f;
};

struct ProjectileSettings {
    std::string name;
    ProjectileController controller = ProjectileController::Hero;
    float speed = 10.0f;
    float colliderRadius = 0.25f;
    bool destroyOnHit = false;
    ImpactSettings impact;
};

class ProjectileCatalog {
  public:
    explicit ProjectileCatalog(std::vector<ProjectileSettings> entries)
        : _entries(std::move(entries)) {}
    /// The projectile of this name, or null.
    const ProjectileSettings* Find(const std::string& name) const;
    const std::vector<ProjectileSettings>& Entries() const { return _entries; }

  private:
    std::vector<ProjectileSettings> _entries;
};

ProjectileCatalog ParseProjectileCatalog(const platform::JsonReader& file);

}  // namespace VYR::Content
