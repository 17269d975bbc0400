/*
 * Places the main camera from a followed target, a view mode and a zoom. InitializeCamera builds
 * the input readers and the placement and then opens the ready gate; from there FixedUpdate turns
 * stick input and target into an unzoomed desired position and writes the zoomed result to the
 * transform, while Update feeds zoom gestures and double taps into the same objects. The mode is
 * shared by both paths, and all mode changes except free view and the direct setter go through the
 * player preferences or come from them.
 */
#include "camera/CameraControlsWrapper.h"

#include <glm/gtc/quaternion.hpp>

#include "camera/CameraFreeViewInputs.h"
#include "camera/CameraTypeSetting.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/input/player_input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace VYR::Camera {

namespace {
glm::quat ViewRotation(::Team team) {
    // The product applies the pitch first and the yaw second, about the world's vertical axis, so
    // both teams get the same downward tilt and the horizon stays level.
    const glm::quat pitch =
        glm::angleAxis(glm::radians(kCameraPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    return platform::YawRotation(team == ::Team::HEAVEN ? 180.0f : 0.0f) * pitch;
}

CameraType StoredMode(const platform::World& world) {
    return CameraTypeFromStored(PlayerPreferences::Read(world, PreferenceKeys::CameraPositionPref));
}
}  // namespace

CameraControlsWrapper* CameraControlsWrapper::Instance(const platform::World& world) {
    const auto rigs = world.FindComponents<CameraControlsWrapper>();
    return rigs.empty() ? nullptr : rigs.back();
}

void CameraControlsWrapper::Awake() {
    for (CameraControlsWrapper* other : world().FindComponents<CameraControlsWrapper>())
        if (other != this) world().Destroy(*other);
    // A camera assigned before this point is kept; only an unset one falls back to the sibling
    // component.
    if (!_camera) _camera = platform::Ref<platform::Camera>(GetComponent<platform::Camera>());
}

void CameraControlsWrapper::OnDestroy() {
    // The placement holds the readers by reference: drop it first.
    _placement.reset();
}

void CameraControlsWrapper::SetScriptableCameraSetting(
    std::shared_ptr<const CameraSetting> setting) {
    // _settingInUse is left alone here, so a running placement keeps the tuning it was built with.
    if (setting) _setting = std::move(setting);
}

void CameraControlsWrapper::SetCamera(platform::Camera* camera) {
    _camera = platform::Ref<platform::Camera>(camera);
}

void CameraControlsWrapper::SetPlayerInput(platform::PlayerInput* input) {
    _playerInput = platform::Ref<platform::PlayerInput>(input);
}

platform::Transform* CameraControlsWrapper::focusedTarget() const {
    // The target is held through its object, so callers must expect null when none is set or it is
    // gone.
    platform::GameObject* target = _target.Get();
    return target ? &target->transform() : nullptr;
}

void CameraControlsWrapper::SetFocusedTarget(platform::Transform* target) {
    _target = platform::Ref<platform::GameObject>(target ? &target->gameObject() : nullptr);
}

void CameraControlsWrapper::InitializeCamera(::Team localPlayerTeam) {
    // A new set-up gets new readers: the placement goes first, it refers to them.
    _placement.reset();
    // Pins the tuning before the zoom holder and placement take references to it.
    _settingInUse = _setting;
    _zoom = std::make_unique<CameraZoomCapability>(world(), world().DeviceInfo().platform,
                                                   *_settingInUse);
    _wheel = std::make_unique<CameraZoomWheelInput>(world());
    _freeView = std::make_unique<CameraFreeViewJoystickInput>(world());
    // A tagged player replaces any target set earlier; without one the earlier target stays.
    if (platform::GameObject* player = world().FindWithTag("Player"))
        SetFocusedTarget(&player->transform());
    // An input component that was set explicitly, or found by a previous call, is not looked up
    // again.
    if (!_playerInput)
        if (platform::GameObject* target = _target.Get())
            _playerInput =
                platform::Ref<platform::PlayerInput>(target->GetComponent<platform::PlayerInput>());
    _placement = std::make_unique<CameraDesiredPosition>(*_settingInUse, *_freeView,
                                                         _zoom->zoomInput(), *_zoom);
    if (platform::Camera* view = _camera.Get()) view->fieldOfView = _setting->fieldOfView;
    // Needs the placement built above: without it the camera would stay at the parked spot until a
    // physics step.
    InitCameraPosition(localPlayerTeam);
    _isReady = true;
}

void CameraControlsWrapper::InitCameraPosition(::Team localPlayerTeam) {
    // The rotation has to be set before the zoomed position is computed below, because that uses
    // the transform's forward direction.
    transform().SetPositionAndRotation(kParkedPosition, ViewRotation(localPlayerTeam));
    const platform::Transform* target = focusedTarget();
    const glm::vec3 t = target ? target->Position() : glm::vec3(0.0f);
    const glm::vec2 c = _setting->GetFixedCenteredDistance();
    // With a target at (10, 0, 20), a centred distance of (0, 8) and a default height of 12, this
    // gives (10, 12, 12). Without a target the offset is taken from the world origin.
    _desiredPosition = t + glm::vec3(c.x, _setting->cameraDefaultHeight, -c.y);
    _currentCameraType = StoredMode(world());
    // Shown there at once, not from the parked spot until the first physics step; a pan that
    // starts before the first step starts from here too.
    if (_placement) {
        const glm::vec3 start = _placement->SetDesiredPosition(_desiredPosition);
        transform().SetPosition(_placement->ZoomedPosition(start, transform().Forward()));
    }
}

void CameraControlsWrapper::FixedUpdate() {
    if (!_isReady || !_placement) return;
    // The stick is read first because the placement holds this reader by reference and works from
    // what it last read.
    _freeView->GetInput(_playerInput.Get());
    _desiredPosition = _placement->DesiredPosition(_currentCameraType, focusedTarget(),
                                                   world().Time().fixedDeltaTime);
    Place();
}

void CameraControlsWrapper::Place() {
    // Zoom goes into the transform only. _desiredPosition stays unzoomed, so the zoom is not added
    // again on top of itself at every step.
    transform().SetPosition(_placement->ZoomedPosition(_desiredPosition, transform().Forward()));
}

void CameraControlsWrapper::Update() {
    if (!_isReady || !_zoom) return;
    // The zoom holder may have no input of its own, hence the null test; the wheel is checked
    // either way.
    if (ICameraZoomInput* pinch = _zoom->zoomInput()) pinch->CheckForInput(*_zoom);
    _wheel->CheckForInput(*_zoom);
    WatchDoubleTaps();
}

void CameraControlsWrapper::WatchDoubleTaps() {
    if (_currentCameraType != CameraType::FixedOffset) return;
    const auto* events = world().GetService<platform::ui::EventSystem>();
    // A selected interface object suppresses the gesture entirely.
    if (!events || events->CurrentSelectedGameObject()) return;
    for (const platform::ui::Touch& touch : events->Touches()) {
        // Exactly two taps count, and only in the frame the touch begins: holding the second tap
        // does not repeat the request, and a third tap in a row, with a count of 3, is ignored.
        if (touch.phase != platform::ui::TouchPhase::Began || touch.tapCount != 2) continue;
        // On the map only: a second tap on a stick or a button is not a recentre.
        const platform::ui::PointerEventData* pointer = events->Pointer(touch.fingerId);
        if (pointer && pointer->rawPointerPress.Get()) continue;
        _placement->RequestRecentre();
    }
}

void CameraControlsWrapper::Store(CameraType type) {
    // A failed write has been reported by the store, and the mode still holds for this run.
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        static_cast<void>(prefs->SetCameraPositionPreference(static_cast<std::int32_t>(type)));
}

void CameraControlsWrapper::ChangeCameraSetting(const CameraTypeSetting& cameraTypeSetting) {
    ChangeCameraType(cameraTypeSetting.cameraType);
}

void CameraControlsWrapper::ChangeCameraType(CameraType cameraType) {
    _currentCameraType = cameraType;
    Store(cameraType);
}

void CameraControlsWrapper::RestoreCameraToSaved() {
    // Returns to the last stored mode without writing anything, which is how free view is left.
    _currentCameraType = StoredMode(world());
}

void CameraControlsWrapper::ChangeCameraToCentered() {
    ChangeCameraType(CameraType::FixedCentered);
}

void CameraControlsWrapper::ChangeCameraToFreeView() {
    // Sets the field directly instead of calling ChangeCameraType, which would store free view and
    // overwrite the mode that RestoreCameraToSaved goes back to.
    _currentCameraType = CameraType::FreeView;
}

void CameraControlsWrapper::ChangeCameraToOffsetted() {
    ChangeCameraType(CameraType::FixedOffset);
}

void CameraControlsWrapper::ViewHumanTowerRange() {
    // Replaces the whole culling mask, so the layer value must include everything this view should
    // still draw.
    if (platform::Camera* view = _camera.Get()) view->cullingMask = _humanSideLayer;
}

void CameraControlsWrapper::ViewEvilTowerRange() {
    if (platform::Camera* view = _camera.Get()) view->cullingMask = _EvilSideLayer;
}

}  // namespace VYR::Camera
