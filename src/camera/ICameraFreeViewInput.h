// The camera-stick reader: turns an input into a horizontal and a vertical value on every
// physics step, before the placement reads them (world units per second in FixedCentered, a
// world offset in FixedOffset).
#pragma once

namespace platform {
class PlayerInput;
}

namespace VYR::Camera {

class ICameraFreeViewInput {
  public:
    virtual ~ICameraFreeViewInput() = default;

    virtual float horizontalInput() const = 0;
    virtual void SetHorizontalInput(float value) = 0;
    virtual float verticalInput() const = 0;
    virtual void SetVerticalInput(float value) = 0;
    /// The placement clears it on every step of the two following modes.
    virtual bool isFreeView() const = 0;
    virtual void SetIsFreeView(bool value) = 0;
    /// `input`: the local player's input component (may be null).
    virtual void GetInput(const platform::PlayerInput* input) = 0;
};

/// The value fields every reader shares.
class CameraFreeViewInputBase : public ICameraFreeViewInput {
  public:
    float horizontalInput() const override { return _horizontal; }
    void SetHorizontalInput(float value) override { _horizontal = value; }
    float verticalInput() const override { return _vertical; }
    void SetVerticalInput(float value) override { _vertical = value; }
    bool isFreeView() const override { return _isFreeView; }
    void SetIsFreeView(bool value) override { _isFreeView = value; }

  private:
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    bool _isFreeView = false;
};

}  // namespace VYR::Camera
