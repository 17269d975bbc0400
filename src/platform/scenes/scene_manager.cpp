/*
 * Builds scenes by running registered functions with the world's active scene id set to a fresh
 * id, so that the objects they create can later be destroyed as a group. Load queues every request
 * and drains the queue unless a build is under way, which keeps builds from nesting. LoadAsync
 * parks an operation that Frame later passes to Load.
 */
#include "platform/scenes/scene_manager.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

SceneManager& SceneManager::Of(World& world) {
    if (SceneManager* s = world.GetService<SceneManager>()) return *s;
    return world.AddService<SceneManager>(world);
}

// Registering a known name replaces its builder; scenes already built from the old one stay as
// they are.
void SceneManager::Register(std::string name, Builder builder) {
    for (Entry& e : entries_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    entries_.push_back(Entry{std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

int SceneManager::Load(std::string_view name, LoadMode mode) {
    if (!FindEntry(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered");
        return -1;
    }
    const int id = nextSceneId_++;
    deferred_.push_back(Deferred{std::string(name), mode, id});
    // If the builder of scene 1 loads another scene, that call returns id 2 here, and the outer
    // loop builds it after scene 1.
    if (building_ > 0) return id;  // runs once the scene being built is complete
    while (!deferred_.empty()) {
        // Copied out before the erase, as Build can append to deferred_ and move its elements.
        const Deferred next = deferred_.front();
        deferred_.erase(deferred_.begin());
        Build(next);
    }
    return id;
}

void SceneManager::Build(const Deferred& load) {
    const Entry* entry = FindEntry(load.name);
    if (!entry) return;
    const Builder builder = entry->builder;  // a builder may register scenes
    ++building_;
    if (load.mode == LoadMode::Single) {
        const std::vector<Loaded> old = loaded_;
        // Cleared before the teardown, so callbacks run by it no longer find the old scenes listed
        // as loaded.
        loaded_.clear();
        for (const Loaded& l : old) world_->DestroyScene(l.id);
    }
    loaded_.push_back(Loaded{load.id, load.name});
    const int previous = world_->ActiveSceneId();
    world_->SetActiveSceneId(load.id);
    builder(*world_);
    // With scene 1 active, an additive scene 2 is active only while it builds, then 1 returns. A
    // previous id of 0 means no scene was active, so the new one stays.
    if (load.mode == LoadMode::Additive && previous != 0) world_->SetActiveSceneId(previous);
    if (load.mode == LoadMode::Single || activeName_.empty()) activeName_ = load.name;
    OnSceneLoaded.Raise(load.name);
    // Lowered only after the event, so loads requested by listeners are deferred too.
    --building_;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    if (!FindEntry(name)) {
        Log::Error("scene \"" + std::string(name) + "\" is not registered");
        op->isDone = true;
        op->sceneId = -1;
        return op;
    }
    pending_.push_back(op);
    return op;
}

void SceneManager::Frame(World&, float) {
    if (pending_.empty()) return;
    // One operation at a time, in request order: a frame to "stream", then activation when allowed.
    auto op = pending_.front();
    // The first frame at the head of the queue only raises progress; activation comes on a later
    // frame at the earliest. An operation still waiting for permission holds back those behind it.
    if (op->progress < 0.9f) {
        op->progress = 0.9f;
        return;
    }
    if (!op->allowSceneActivation) return;
    pending_.erase(pending_.begin());
    op->sceneId = Load(op->sceneName, op->mode);
    op->progress = 1.0f;
    op->isDone = true;
}

// Ids not in loaded_ are ignored. Scene ids count up from 1, so kKeptSceneId never matches and
// kept objects survive.
void SceneManager::Unload(int sceneId) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const Loaded& l) { return l.id == sceneId; });
    if (it == loaded_.end()) return;
    loaded_.erase(it);
    world_->DestroyScene(sceneId);
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
    // Detached because DestroyScene selects roots: as a child, the object would still go with its
    // old parent. Its world pose is kept.
    object.transform().SetParent(nullptr);
    object.SetSceneId(kKeptSceneId);
}

std::vector<std::string> SceneManager::LoadedSceneNames() const {
    std::vector<std::string> names;
    for (const Loaded& l : loaded_) names.push_back(l.name);
    return names;
}

}  // namespace platform
