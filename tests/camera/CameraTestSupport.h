// A small camera scene: the rig on a camera object, a target tagged "Player" carrying the
// player's actions, the input and UI services, stored preferences in a temporary file and the
// loading data giving the local team.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "camera/CameraControlsWrapper.h"
#include "core/settings/PlayerPreferences.h"
#include "factories/hero/SO_LoadingData.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/input/player_input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "support/temp_dir.h"

namespace CameraTest {

inline constexpr float kStep = 0.02f;  // the world's physics step

/// Tuning with round numbers, and a clamp rectangle far from where the tests stand.
inline VYR::Camera::CameraSetting TestSetting() {
    VYR::Camera::CameraSetting s;
    s.humanFixedCenteredDistance = {0.0f, -10.0f};
    s.evilFixedCenteredDistance = {0.0f, 10.0f};
    s.cameraDefaultHeight = 12.0f;
    s.clampOnX = {-50.0f, 50.0f};
    s.clampOnZ = {-50.0f, 50.0f};
    s.zoomStep = 2.0f;
    return s;
}

class CameraScene {
  public:
    explicit CameraScene(::Team team, VYR::Camera::CameraSetting setting = TestSetting()) {
        input = &world.AddService<platform::InputSystem>();
        events = &world.AddService<platform::ui::EventSystem>(world);
        prefs = &world.AddService<VYR::PlayerPreferences>(dir.Path() / "preferences.json");
        loading->SelectedTeam = team;
        setting.loadingData = loading;
        this->setting = std::make_shared<VYR::Camera::CameraSetting>(setting);

        target = &world.CreateObject("Hero");
        target->SetTag("Player");
        VYR::Input::AddStandardActions(target->AddComponent<platform::PlayerInput>().Actions());

        platform::GameObject& eye = world.CreateObject("Main Camera");
        eye.SetTag(platform::Camera::kMainCameraTag);
        eye.AddComponent<platform::Camera>();
        rig = &eye.AddComponent<VYR::Camera::CameraControlsWrapper>();
        rig->SetScriptableCameraSetting(this->setting);
    }

    /// What hero spawning does for the local player's hero.
    void Initialize(::Team team) {
        rig->SetFocusedTarget(&target->transform());
        rig->InitializeCamera(team);
    }
    void Stick(glm::vec2 value) {
        input->WriteControl(platform::control_paths::VirtualStick(VYR::Input::kCameraMovement),
                            value);
    }
    void Physics(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.RunPhysicsStep();
    }
    glm::vec3 Position() const { return rig->transform().Position(); }
    /// Where the rig stands over a target at `t` with no stick, zoom or clamp (the follow rule).
    glm::vec3 FollowPosition(glm::vec3 t) const {
        const glm::vec2 c = setting->GetFixedCenteredDistance();
        const float side = setting->IsMirrored() ? -1.0f : 1.0f;
        return {t.x - side * c.x, setting->cameraDefaultHeight, t.z - c.y};
    }

    TempDir dir;
    platform::World world;
    platform::InputSystem* input = nullptr;
    platform::ui::EventSystem* events = nullptr;
    VYR::PlayerPreferences* prefs = nullptr;
    std::shared_ptr<VYR::SO_LoadingData> loading = std::make_shared<VYR::SO_LoadingData>();
    std::shared_ptr<VYR::Camera::CameraSetting> setting;
    platform::GameObject* target = nullptr;
    VYR::Camera::CameraControlsWrapper* rig = nullptr;
};

}  // namespace CameraTest
