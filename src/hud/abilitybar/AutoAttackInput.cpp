/*
 * Turns clicks on the auto-attack button into timestamped inputs raised through OnInput, and keeps
 * a short history of the inputs handed to RegisterInput.
 */
#include "hud/abilitybar/AutoAttackInput.h"

#include "actors/abilities/AbilityInputSlots.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace VYR::Hud {

namespace {
platform::Ref<AutoAttackButton>& DefaultDisplay() {
    // One reference shared by the whole program, made on first use; each Start overwrites it.
    static platform::Ref<AutoAttackButton> display;
    return display;
}
}  // namespace

AutoAttackButton* AutoAttackButton::Default() {
    return DefaultDisplay().Get();
}

void AutoAttackButton::Awake() {
    // The initialiser bound to abilityDataLoaded has nothing to do yet.
    Listen(abilityDataLoaded, [] {});
}

void AutoAttackButton::Start() {
    DefaultDisplay() = platform::Ref<AutoAttackButton>(this);
}

void AutoAttackButton::OnPointerClick(platform::ui::PointerEventData&) {
    OnInput.Raise(QZInput{controlType, static_cast<float>(world().Time().TimeSinceStart())});
}

void AutoAttackButton::Cancel() {
    platform::Log::Info(kCancelLog);
}

void QZAbilityInputController::RegisterInput(const QZInput& input) {
    // The oldest entry leaves before the new one enters, so a fourth input pushes out the first
    // and the size stays within kHistory.
    if (inputstream.size() >= kHistory) inputstream.pop_front();
    inputstream.push_back(input);
    // The text is rebuilt from the whole queue, so dropped inputs vanish from it too.
    sb.clear();
    for (const QZInput& queued : inputstream)
        sb +=
            std::string(
                Actors::Abilities::kAbilityInputNames[static_cast<std::size_t>(queued.inputType)]) +
            " ";
}

}  // namespace VYR::Hud
