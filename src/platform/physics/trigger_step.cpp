// Trigger volumes: contact sets diffed after each synchronisation, and their notifications.
#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/physics/sort_few.h"
#include "platform/physics/trigger_listener.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

auto FindContact(std::vector<TriggerContact>& contacts, std::int64_t id) {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), id,
                               [](const TriggerContact& c, std::int64_t v) { return c.id < v; });
    return it != contacts.end() && it->id == id ? it : contacts.end();
}

// The other collider is a volume that senses `volume` itself: it hears the contact through its
// own set, so it must not hear it a second time through `volume`'s. One that senses no volumes
// hears it through `volume`'s.
bool SensesBack(const Collider& other, const Collider& volume) {
    return other.IsTrigger() && other.SensesVolumes() &&
           InMask(other.TriggerMask(), volume.Layer());
}

// Calls the enabled listeners of `object` with `argument`. Works on a copy of the component
// list and re-checks every reference, since listeners may change anything.
void Notify(GameObject& object, Collider& argument, bool enter) {
    std::vector<Ref<Component>> listeners;
    for (const auto& c : object.Components())
        if (dynamic_cast<ITriggerListener*>(c.get())) listeners.emplace_back(c.get());
    const Ref<Collider> arg(&argument);
    for (const Ref<Component>& ref : listeners) {
        Collider* a = arg.Get();
        if (!a) return;
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<ITriggerListener*>(c);
        if (enter)
            listener->OnTriggerEnter(*a);
        else
            listener->OnTriggerExit(*a);
    }
}

bool CanHear(const GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroyed();
}

// Tells one contact to both sides.
void NotifyPair(Collider& volume, Collider& other, bool enter) {
    const Ref<Collider> v(&volume), o(&other);
    if (CanHear(volume.gameObject())) Notify(volume.gameObject(), other, enter);
    Collider* vol = v.Get();
    Collider* oth = o.Get();
    if (!vol || !oth || SensesBack(*oth, *vol) || !CanHear(oth->gameObject())) return;
    Notify(oth->gameObject(), *vol, enter);
}

}  // namespace

void PhysicsWorld::UpdateVolumes() {
    volumes_.clear();
    for (std::uint32_t slot = 0; slot < bodies_.size(); ++slot) {
        if (!bodies_[slot].collider) continue;  // a free slot
        Collider& c = *bodies_[slot].collider;
        if (c.IsTrigger())
            volumes_.push_back(slot);
        else
            c.contacts_.clear();  // no longer a volume: forget silently
    }
    std::sort(volumes_.begin(), volumes_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return bodies_[a].id < bodies_[b].id; });

    events_.clear();
    enters_.clear();
    for (std::uint32_t slot : volumes_) DiffVolume(slot);
    events_.insert(events_.end(), std::make_move_iterator(enters_.begin()),
                   std::make_move_iterator(enters_.end()));
    enters_.clear();
    if (events_.empty()) return;
    std::vector<TriggerEvent> batch;  // listeners may run a nested step: own the batch
    batch.swap(events_);
    Deliver(batch);
    if (events_.capacity() < batch.capacity()) {
        batch.clear();
        events_.swap(batch);
    }
}

void PhysicsWorld::DiffVolume(std::uint32_t slot) {
    const Body& vb = bodies_[slot];
    Collider& volume = *vb.collider;
    const GameObject* own = &volume.gameObject();
    const LayerMask mask = volume.TriggerMask();
    const bool sensesVolumes = volume.SensesVolumes();
    const Aabb& box = boxes_[slot];
    touching_.clear();
    std::uint64_t tests = 0;
    ForEachCandidate(box, [&](std::uint32_t other) {
        // The boxes first: they sit in one array, the colliders' objects are all over memory.
        if (other == slot || !box.Overlaps(boxes_[other])) return;
        const Body& ob = bodies_[other];
        if (ob.object == own || !InMask(mask, ob.object->Layer())) return;
        if (!sensesVolumes && ob.collider->IsTrigger()) return;
        ++tests;
        if (!Overlap(vb.shape, ob.shape)) return;
        touching_.push_back(Touch{ob.id, other});
    });
    volumePairTests_ += tests;
    SortFew(touching_, [](const Touch& a, const Touch& b) { return a.id < b.id; });

    // Merge the sorted old and new sets: old only = exit, new only = enter.
    std::vector<TriggerContact>& old = volume.contacts_;
    nextContacts_.clear();
    std::size_t i = 0, j = 0;
    while (i < old.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < old.size() && old[i].id < touching_[j].id)) {
            if (old[i].announced) events_.push_back(TriggerEvent{&volume, old[i].other, false});
            ++i;
        } else if (i == old.size() || touching_[j].id < old[i].id) {
            Collider* other = bodies_[touching_[j].slot].collider;
            nextContacts_.push_back(TriggerContact{touching_[j].id, other, false});
            enters_.push_back(TriggerEvent{&volume, other, true});
            ++j;
        } else {
            if (!old[i].announced) enters_.push_back(TriggerEvent{&volume, old[i].other, true});
            nextContacts_.push_back(std::move(old[i]));
            ++i;
            ++j;
        }
    }
    old.swap(nextContacts_);
}

void PhysicsWorld::Deliver(std::vector<TriggerEvent>& events) {
    for (TriggerEvent& e : events) {
        Collider* volume = e.volume.Get();
        Collider* other = e.other.Get();
        // A volume disabled meanwhile is silent; an ended contact is not announced.
        if (!volume || !other || !volume->InPhysicsWorld() || !volume->IsTrigger()) continue;
        if (e.enter) {
            auto it = FindContact(volume->contacts_, other->InstanceId());
            if (it == volume->contacts_.end() || it->announced) continue;
            it->announced = true;
        }
        NotifyPair(*volume, *other, e.enter);
    }
}

void PhysicsWorld::LeaveVolumes(Collider& leaving) {
    const std::int64_t id = leaving.InstanceId();
    std::vector<Ref<Collider>> left;
    for (const Body& body : bodies_) {
        Collider* volume = body.collider;
        if (!volume || volume->contacts_.empty()) continue;
        auto it = FindContact(volume->contacts_, id);
        if (it == volume->contacts_.end()) continue;
        const bool announced = it->announced;
        volume->contacts_.erase(it);
        if (announced && volume->IsTrigger()) left.emplace_back(volume);
    }
    if (left.empty()) return;
    std::sort(left.begin(), left.end(), [](const Ref<Collider>& a, const Ref<Collider>& b) {
        return a->InstanceId() < b->InstanceId();
    });
    const Ref<Collider> self(&leaving);
    for (const Ref<Collider>& ref : left) {
        Collider* volume = ref.Get();
        if (!self) return;
        if (volume && volume->InPhysicsWorld()) NotifyPair(*volume, leaving, false);
    }
}

}  // namespace platform
