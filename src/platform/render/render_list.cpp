/*
 * Sorts a world's visible components into one list per renderer type for a single camera.
 * CollectVisible rejects whole objects first, then tests each component by its own type. The lists
 * hold plain pointers that own nothing, so they must be refilled once the world's components
 * change.
 */
#include "platform/render/render_list.h"

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace platform {

void RenderList::Clear() {
    meshes.clear();
    lines.clear();
    emitters.clear();
    sprites.clear();
}

int RenderList::ParticleCount() const {
    int n = 0;
    for (const ParticleEmitter* e : emitters) n += e->ParticleCount();
    return n;
}

void CollectVisible(const World& world, const Camera& camera, RenderList& out) {
    out.Clear();
    for (const auto& o : world.Objects()) {
        // These tests hold for the whole object, so a failure skips its components without any
        // casts.
        if (!o->ActiveInHierarchy() || o->IsDestroyed() || !camera.SeesLayer(o->Layer())) continue;
        for (const auto& c : o->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (const auto* m = dynamic_cast<const MeshRenderer*>(c.get())) {
                // Only meshes are tested against the view volume, by a bounding sphere; the other
                // types are listed even when off screen.
                if (m->Alpha() > 0.0f &&
                    camera.InViewFrustum(m->WorldCenter(), m->BoundingRadius()))
                    out.meshes.push_back(m);
            } else if (const auto* l = dynamic_cast<const LineRenderer*>(c.get())) {
                if (l->PositionCount() >= 2 && l->color.a > 0.0f) out.lines.push_back(l);
            } else if (const auto* e = dynamic_cast<const ParticleEmitter*>(c.get())) {
                if (e->ParticleCount() > 0) out.emitters.push_back(e);
            } else if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->color.a > 0.0f) out.sprites.push_back(s);
            }
        }
    }
}

}  // namespace platform
