// The auto-attack button's input record: each click is a QZInput (slot, game time), and
// QZAbilityInputController keeps the last three, with their slot names in `sb`
// ("AA AA AA "). Nothing reads the history yet; it is kept for combo inputs.
#pragma once

#include <deque>
#include <string>

#include "actors/abilities/AbilityEnums.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace VYR::Hud {

struct QZInput {
    VYR_EAbilityInputType inputType = VYR_EAbilityInputType::AA;
    float time = 0.0f;  ///< seconds since the game started
};
using InputInitiated = platform::Event<const QZInput&>;

class AutoAttackButton final : public platform::Component,
                               public platform::ui::IPointerClickHandler {
  public:
    static constexpr const char* autoAttackAnimationTrigger = "Engage";
    static constexpr const char* kCancelLog = "Timeout comba";
    /// The auto-attack button that started last.
    static AutoAttackButton* Default();

    InputInitiated OnInput;
    platform::Event<> abilityDataLoaded;
    VYR_EAbilityInputType controlType = VYR_EAbilityInputType::AA;

    void OnPointerClick(platform::ui::PointerEventData&) override;
    void Cancel();

  protected:
    void Awake() override;
    void Start() override;
};

class QZAbilityInputController final : public platform::Component {
  public:
    static constexpr std::size_t kHistory = 3;
    void RegisterInput(const QZInput& input);
    const std::deque<QZInput>& Inputs() const { return inputstream; }
    const std::string& Text() const { return sb; }

  private:
    std::deque<QZInput> inputstream;
    std::string sb;
};

}  // namespace VYR::Hud
