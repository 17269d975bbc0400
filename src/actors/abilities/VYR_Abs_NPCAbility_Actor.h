// The model of an ability of a non-hero fighter (the river monster's): one range, one cooldown,
// no levels, no mana, no cancel. Same setter rules as the hero ability model: IsLaunched is a
// one-shot request, IsInitialized raises once when it turns true, IsOnCooldown is change-only;
// IsRunning is a plain value.
#pragma once

#include <string>

#include "actors/abilities/AbilityInterfaces.h"
#include "core/props/Props.h"
#include "platform/scene/component.h"

namespace VYR::Actors::Abilities {

// Holds one ability's state for whoever runs it: there is no update step here, so the countdown,
// the flags and the state move only when a setter is called. No setter touches another field, so a
// caller that starts a cooldown has to set the flag, the countdown and the state itself.
class VYR_Abs_NPCAbility_Actor : public platform::Component, public INPCAbility {
  public:
    platform::Event<>& OnInitialize() override { return _onInitialize; }
    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool value) override {
        // Repeating the current value ends here, so listeners are not initialized twice. Going
        // back to false and then to true raises the event again.
        if (value == _isInitialized) return;
        _isInitialized = value;
        // The flag is stored before the event goes out, so a listener that reads IsInitialized
        // already sees true. Turning false is silent.
        if (value) _onInitialize.Raise();
    }
    const std::string& AbilityName() const override { return _abilityName; }
    void SetAbilityName(std::string name) override { _abilityName = std::move(name); }
    const std::string& AbilityDescription() const override { return _abilityDescription; }
    void SetAbilityDescription(std::string d) override { _abilityDescription = std::move(d); }
    /// Authored.
    const TargetPriorityList& DefaultTargetingPriority() const { return _defaultTargetingPriority; }
    void SetDefaultTargetingPriority(TargetPriorityList p) {
        _defaultTargetingPriority = std::move(p);
    }
    const std::string& Icon() const override { return _icon; }
    void SetIcon(std::string icon) override { _icon = std::move(icon); }
    platform::Event<>& OnAbilityLaunched() override { return _onAbilityLaunched; }
    bool IsLaunched() const override { return _isLaunched; }
    void SetIsLaunched(bool value) override {
        // The field goes in together with its event, so the helper handles both and the flag must
        // not be written anywhere else.
        Props::Pulse(_isLaunched, value, _onAbilityLaunched);
    }
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool value) override { _isRunning = value; }
    float AbilityRange() const override { return _abilityRange; }
    void SetAbilityRange(float range) override { _abilityRange = range; }
    float Cooldown() const override { return _cooldown; }
    /// Authored, seconds.
    void SetCooldown(float seconds) { _cooldown = seconds; }
    float CooldownCountdown() const override { return _cooldownCountdown; }
    // Stored as given, with no lower bound and no event. Reaching 0 does not clear IsOnCooldown;
    // the caller must follow with SetIsOnCooldown(false), which is what tells the listeners.
    void SetCooldownCountdown(float seconds) override { _cooldownCountdown = seconds; }
    platform::Event<bool>& OnCooldown() override { return _onCooldown; }
    bool IsOnCooldown() const override { return _isOnCooldown; }
    void SetIsOnCooldown(bool value) override {
        Props::ChangeOnly(_isOnCooldown, value, _onCooldown);
    }
    EAbilityState AbilityCurrentState() const override { return _abilityCurrentState; }
    // Accepts any state from any other and raises nothing, so a view has to poll it.
    void SetAbilityCurrentState(EAbilityState state) override { _abilityCurrentState = state; }

  private:
    platform::Event<> _onInitialize;
    bool _isInitialized = false;
    std::string _abilityName;
    std::string _abilityDescription;
    TargetPriorityList _defaultTargetingPriority;
    std::string _icon;
    platform::Event<> _onAbilityLaunched;
    bool _isLaunched = false;
    bool _isRunning = false;
    float _abilityRange = 0.0f;
    float _cooldown = 0.0f;
    float _cooldownCountdown = 0.0f;
    platform::Event<bool> _onCooldown;
    bool _isOnCooldown = false;
    // USABLE already holds before IsInitialized turns true, so the state alone does not show that
    // the ability is ready.
    EAbilityState _abilityCurrentState = EAbilityState::USABLE;
};

}  // namespace VYR::Actors::Abilities
