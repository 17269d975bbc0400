// The camera rig: a component on the main camera's object that places it on every physics step
// once InitializeCamera has made it ready (see CameraDesiredPosition for the placement), and
// checks the zoom inputs and double taps every frame.
//
// One per world: Instance(world) is the last one created, and creating another destroys the
// previous one (the component, not its object).
//
// The view looks down at kCameraPitchDegrees; HELL's looks along +z, HEAVEN's is turned 180
// degrees (along -z), so each team's base is at the bottom of its player's screen.
#pragma once

#include <cstdint>
#include <memory>

#include "camera/CameraDesiredPosition.h"
#include "camera/CameraSetting.h"
#include "camera/CameraZoomCapability.h"
#include "camera/CameraZoomInputs.h"
#include "camera/ICameraControlsWrapper.h"
#include "camera/ICameraFreeViewInput.h"
#include "core/interfaces/ILocalPlayerCamera.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace platform {
class Camera;
class PlayerInput;
}  // namespace platform

namespace VYR::Camera {

class CameraControlsWrapper : public platform::Component,
                              public ICameraControlsWrapper,
                              public Actor::Hero::ILocalPlayerCamera {
  public:
    /// Where InitCameraPosition first puts the camera, before the placement takes over.
    static constexpr glm::vec3 kParkedPosition{-100.0f, 12.0f, -100.0f};

    /// The live rig of `world`, or null.
    static CameraControlsWrapper* Instance(const platform::World& world);

    /// The tuning (null keeps the current one); it takes effect at the next InitializeCamera.
    void SetScriptableCameraSetting(std::shared_ptr<const CameraSetting> setting);
    /// The camera whose culling mask and field of view the rig sets (default: the one on its
    /// own object).
    void SetCamera(platform::Camera* camera);
    platform::Camera* camera() const { return _camera.Get(); }
    /// Culling masks of the two teams' views (default: every layer).
    std::uint32_t _humanSideLayer = 0xFFFFFFFFu;
    std::uint32_t _EvilSideLayer = 0xFFFFFFFFu;
    /// The player-input component the stick reader reads (default: the followed object's).
    void SetPlayerInput(platform::PlayerInput* input);

    bool IsReady() const { return _isReady; }

    // --- ICameraControlsWrapper
    glm::vec3 desiredPosition() const override { return _desiredPosition; }
    void SetDesiredPosition(const glm::vec3& position) override { _desiredPosition = position; }
    platform::Transform* focusedTarget() const override;
    void SetFocusedTarget(platform::Transform* target) override;
    CameraDesiredPosition* cameraDesiredPosition() const override { return _placement.get(); }
    const CameraSetting& cameraSetting() const override { return *_setting; }
    CameraType currentCameraType() const override { return _currentCameraType; }
    void SetCurrentCameraType(CameraType type) override { _currentCameraType = type; }
    ICameraZoomCapability* cameraZoomCapability() const override { return _zoom.get(); }
    ICameraFreeViewInput* cameraFreeViewInput() const override { return _freeView.get(); }
    void InitCameraPosition(::Team localPlayerTeam) override;
    void ChangeCameraSetting(const CameraTypeSetting& cameraTypeSetting) override;
    void ChangeCameraType(CameraType cameraType) override;
    void RestoreCameraToSaved() override;
    void ChangeCameraToCentered() override;
    void ChangeCameraToFreeView() override;
    void ChangeCameraToOffsetted() override;

    /// Creates the zoom holder and the stick reader, takes the object tagged "Player" as the
    /// target, places the camera for `localPlayerTeam` and makes the rig ready.
    void InitializeCamera(::Team localPlayerTeam) override;

    void ViewHumanTowerRange();
    void ViewEvilTowerRange();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    void Store(CameraType type);
    void Place();
    void WatchDoubleTaps();

    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::GameObject> _target;
    platform::Ref<platform::PlayerInput> _playerInput;
    std::shared_ptr<const CameraSetting> _setting = std::make_shared<CameraSetting>();
    // The setting the readers and the placement were built with (they hold it by reference):
    // kept alive if another is set before the next InitializeCamera.
    std::shared_ptr<const CameraSetting> _settingInUse;
    CameraType _currentCameraType = CameraType::FixedCentered;
    glm::vec3 _desiredPosition{0.0f};
    std::unique_ptr<CameraZoomCapability> _zoom;
    std::unique_ptr<CameraZoomWheelInput> _wheel;
    std::unique_ptr<ICameraFreeViewInput> _freeView;
    std::unique_ptr<CameraDesiredPosition> _placement;
    bool _isReady = false;
};

}  // namespace VYR::Camera
