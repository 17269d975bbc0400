// INavigationUser's two properties, both change-only.
#pragma once

#include <cstdint>

#include "core/interfaces/INavigationUser.h"
#include "core/props/Props.h"

namespace VYR::Actor {

// Holds a unit's current navigation area and its stealth flag, and tells listeners when either one
// really changes. The two properties are independent: each has its own field and event, and a
// repeated write is quiet.
class NavigationProperties : public virtual INavigationUser {
  public:
    /// `initialLayer`: the area index read before the first navigation update.
    explicit NavigationProperties(std::uint32_t initialLayer = 0)
        : _currentNavigationLayer(initialLayer) {}

    std::uint32_t CurrentNavigationLayer() const override { return _currentNavigationLayer; }
    // Can be called on every navigation update: staying in area 3 raises nothing, and crossing
    // from 3 to 4 raises one event.
    void SetCurrentNavigationLayer(std::uint32_t areaIndex) override {
        Props::ChangeOnly(_currentNavigationLayer, areaIndex, _onNavigationLayerChanged);
    }
    platform::Event<std::uint32_t>& OnNavigationLayerChanged() override {
        return _onNavigationLayerChanged;
    }
    platform::Event<bool>& OnStealthChanged() override { return _onStealthChanged; }
    bool IsStealth() const override { return _isStealth; }
    void SetIsStealth(bool value) override {
        Props::ChangeOnly(_isStealth, value, _onStealthChanged);
    }

  private:
    // Set by the constructor, which raises no event, so listeners must read the starting layer
    // themselves.
    std::uint32_t _currentNavigationLayer;
    bool _isStealth = false;
    platform::Event<std::uint32_t> _onNavigationLayerChanged;
    platform::Event<bool> _onStealthChanged;
};

}  // namespace VYR::Actor
