// Named scenes built by registered builder functions.
//
// A single load destroys every loaded scene's objects (objects kept across loads survive) and
// builds the new one; an additive load builds it beside the others. An asynchronous load reports
// progress and waits for permission to activate, like a streamed level behind a loading screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/world.h"

namespace platform {

enum class LoadMode { Single, Additive };

/// Scene id of objects kept across loads.
inline constexpr int kKeptSceneId = -1;

struct SceneLoadOperation {
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    /// 0..0.9 while loading, 0.9 while waiting for activation, 1 when done.
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    int sceneId = 0;
};

class SceneManager : public WorldService {
  public:
    using Builder = std::function<void(World&)>;

    /// The world's scene manager (added on first use).
    static SceneManager& Of(World& world);
    /// Serves `world` (prefer Of, which adds it as a service of that world).
    explicit SceneManager(World& world) : world_(&world) {}

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    /// Builds a scene now; returns its id, or -1 (with an error logged) for an unknown name.
    /// A load asked for while a scene is being built (by its builder or an OnSceneLoaded
    /// listener) is built right after that scene is complete, under the id returned here.
    int Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Starts a load that completes over the next frames; the scene is built once
    /// `allowSceneActivation` is true.
    std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name,
                                                  LoadMode mode = LoadMode::Single);
    void Unload(int sceneId);

    /// Moves a root object out of its scene so single loads keep it.
    static void KeepAcrossLoads(GameObject& object);

    const std::string& ActiveSceneName() const { return activeName_; }
    std::vector<std::string> LoadedSceneNames() const;

    /// Raised after a scene is built, with its name.
    Event<const std::string&> OnSceneLoaded;

    void Frame(World& world, float dt) override;

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Deferred {
        std::string name;
        LoadMode mode;
        int id;
    };
    void Build(const Deferred& load);

    struct Loaded {
        int id;
        std::string name;
    };
    const Entry* FindEntry(std::string_view name) const;

    World* world_;
    std::vector<Entry> entries_;
    std::vector<Loaded> loaded_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    std::string activeName_;
    int nextSceneId_ = 1;
    int building_ = 0;
    std::vector<Deferred> deferred_;
};

}  // namespace platform
