#include "content/play/match_end_panel.h"

#include <cstdio>

#include "content/match/game_manager.h"
#include "core/interfaces/IFighter.h"
#include "jungle/VYR_RiverMonsterSpawner_Controller.h"
#include "lanes/tower/VYR_TowerSpawner_Controller.h"
#include "platform/animation/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "projectiles/IProjectile.h"

namespace VYR::Content {

namespace {

bool IsLook(const platform::Component* c) {
    // An open set of component kinds, each tested for the kinds that only draw or pose.
    return dynamic_cast<const platform::MeshRenderer*>(c) ||
           dynamic_cast<const platform::SpriteRenderer*>(c) ||
           dynamic_cast<const platform::LineRenderer*>(c) ||
           dynamic_cast<const platform::ParticleEmitter*>(c) ||
           dynamic_cast<const platform::Animator*>(c);
}

// Units and projectiles, and the spawners that would bring new ones (the river monster's
// respawn, the lanes' tower pruning): everything of the match that acts on its own.
bool IsPlayer(const platform::GameObject& o) {
    for (const auto& c : o.Components())
        // An open set of component kinds, each tested for the kinds that act on their own.
        if (dynamic_cast<const Actor::ITargettable*>(c.get()) ||
            dynamic_cast<const Actor::Projectile::IProjectile*>(c.get()) ||
            dynamic_cast<const Controllers::RiverMonster::VYR_RiverMonsterSpawner_Controller*>(
                c.get()) ||
            dynamic_cast<const Controllers::Tower::VYR_TowerSpawner_Controller*>(c.get()))
            return true;
    return false;
}

// Disabling a component leaves its routines running (attack loops would go on firing
// projectiles that never land), so they are stopped too.
void Freeze(platform::GameObject& o) {
    for (const auto& c : o.Components())
        if (!IsLook(c.get())) {
            c->SetEnabled(false);
            o.world().Routines().StopOwnedBy(c.get());
        }
    for (platform::Transform* child : o.transform().Children()) Freeze(child->gameObject());
}

}  // namespace

std::string MatchEndPanel::Title(::Team winner, ::Team localTeam, double seconds,
                                 const platform::Localization* texts) {
    const char* key = winner == ::Team::NEUTRAL ? "Draw"
                      : winner == localTeam     ? "Victory"
                                                : "Defeat";
    const std::string title = texts ? texts->Get("match", key) : key;
    const long whole = static_cast<long>(seconds);
    char time[32];
    std::snprintf(time, sizeof time, "%ld:%02ld", whole / 60, whole % 60);
    return title + "\n" + time;
}

void MatchEndPanel::Start() {
    if (GameManager* manager = GameManager::Of(world()))
        Listen(manager->gameEnded,
               [this](::Team winner, double seconds) { Show(winner, seconds); });
}

void MatchEndPanel::Show(::Team winner, double seconds) {
    if (platform::ui::Text* t = text.Get())
        t->SetText(Title(winner, localTeam, seconds, platform::Localization::Of(world())));
    if (platform::GameObject* p = panel.Get()) p->SetActive(true);
    StopMatch(world());
}

void StopMatch(platform::World& world) {
    if (platform::GameObject* spawners = world.Find("MinionSpawners")) spawners->SetActive(false);
    // Units are gathered before the first is frozen, so a component's reaction to being disabled
    // cannot disturb the loop over the world's objects.
    std::vector<platform::GameObject*> units;
    for (const auto& o : world.Objects())
        if (IsPlayer(*o)) units.push_back(o.get());
    for (platform::GameObject* o : units) Freeze(*o);
}

}  // namespace VYR::Content
