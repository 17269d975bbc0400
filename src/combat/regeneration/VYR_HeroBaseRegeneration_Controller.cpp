#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"

#include "core/constants/VYR_GameplayConstants.h"
#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Regeneration {

void VYR_HeroBaseRegeneration_Controller::SetActor(platform::Component* hero) {
    _actorModel = platform::Ref<platform::Component>(hero);
}

// The hero is kept as a component given by SetActor; its four capabilities are read off it.
void VYR_HeroBaseRegeneration_Controller::Awake() {
    if (!_actorModel) SetActor(dynamic_cast<platform::Component*>(GetComponent<INavigationUser>()));
}

void VYR_HeroBaseRegeneration_Controller::OnEnable() {
    if (auto* nav = dynamic_cast<INavigationUser*>(_actorModel.Get()))
        Listen(nav->OnNavigationLayerChanged(),
               [this](std::uint32_t layer) { HandleNavigationLayer(layer); });
}

void VYR_HeroBaseRegeneration_Controller::Start() {
    const auto* token = dynamic_cast<const Actor::IToken*>(_actorModel.Get());
    _layer =
        token && token->Team() == ::Team::HEAVEN ? MapArea::HeavenBaseArea : MapArea::HellBaseArea;
}

void VYR_HeroBaseRegeneration_Controller::HandleNavigationLayer(std::uint32_t layer) {
    if (layer != _layer) {
        _regeneration.Stop();
        return;
    }
    if (!_regeneration.IsRunning())
        _regeneration = StartRoutine(platform::Segment::Frame, _RegenerationCoroutine());
}

platform::Routine VYR_HeroBaseRegeneration_Controller::_RegenerationCoroutine() {
    constexpr std::int32_t divisor = VYR_GameplayConstants::RegenPercentageAtBase;
    for (;;) {
        platform::Component* model = _actorModel.Get();
        auto* health = dynamic_cast<Actor::IDamageable*>(model);
        auto* mana = dynamic_cast<IAbilityRessourceUser*>(model);
        if (!health || !mana) co_return;
        if (health->IsAlive()) {
            if (!health->IsFullHealth())
                health->SetHitPoint(
                    SaturatingAdd(health->HitPoint(), health->MaxHitPoint() / divisor));
            if (!mana->IsFullResource())
                mana->SetResource(SaturatingAdd(mana->Resource(), mana->MaxResource() / divisor));
        }
        co_await platform::WaitSeconds{VYR_GameplayConstants::RegenIntervalAtBase};
    }
}

}  // namespace VYR::Controllers::Regeneration
