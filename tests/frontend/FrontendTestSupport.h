// A world for the front end's components: a scene manager whose scenes only count their loads,
// a preferences holder on a file in a fresh temporary folder, and fixed frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/settings/PlayerPreferences.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace vyr_test {

inline std::filesystem::path FreshPreferencesFile(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vyr_frontend_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder / "preferences.json";
}

struct FrontendWorld {
    platform::World world;
    std::map<std::string, int> loads;
    std::map<std::string, double> loadedAt;  ///< the simulated time of the last load of each

    explicit FrontendWorld(const std::string& testName,
                           std::initializer_list<const char*> scenes = {}) {
        world.AddService<VYR::PlayerPreferences>(FreshPreferencesFile(testName));
        auto& manager = platform::SceneManager::Of(world);
        for (const char* scene : scenes)
            manager.Register(scene, [this, name = std::string(scene)](platform::World& w) {
                ++loads[name];
                loadedAt[name] = w.Time().time;
            });
    }
    VYR::PlayerPreferences& Prefs() { return *VYR::PlayerPreferences::Of(world); }

    /// Runs frames of `frame` seconds until `seconds` of simulated time have passed.
    void Run(double seconds, float frame = 1.0f / 60.0f) {
        const double end = world.Time().time + seconds - 1e-9;
        while (world.Time().time < end) world.Step(frame);
    }
};

}  // namespace vyr_test
