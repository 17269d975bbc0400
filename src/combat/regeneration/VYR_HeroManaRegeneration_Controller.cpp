#include "combat/regeneration/VYR_HeroManaRegeneration_Controller.h"

#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Regeneration {

// The hero is given as a plain component; its two capabilities are read off it once.
void VYR_HeroManaRegeneration_Controller::SetActor(platform::Component* hero) {
    _actor = platform::Ref<IAbilityRessourceUser>(dynamic_cast<IAbilityRessourceUser*>(hero));
    _health = platform::Ref<Actor::IDamageable>(dynamic_cast<Actor::IDamageable*>(hero));
}

void VYR_HeroManaRegeneration_Controller::Awake() {
    if (!_actor)
        SetActor(dynamic_cast<platform::Component*>(GetComponent<IAbilityRessourceUser>()));
}

void VYR_HeroManaRegeneration_Controller::OnEnable() {
    if (IAbilityRessourceUser* hero = _actor.Get())
        Listen(hero->OnResourceFull(), [this](bool isFull) { HandleResourceFull(isFull); });
}

void VYR_HeroManaRegeneration_Controller::HandleResourceFull(bool isFull) {
    const Actor::IDamageable* health = _health.Get();
    if (isFull || !health || !health->IsAlive()) {
        _regeneration.Stop();
        return;
    }
    if (!_regeneration.IsRunning())
        _regeneration = StartRoutine(platform::Segment::Frame, _RegenerationCoroutine());
}

platform::Routine VYR_HeroManaRegeneration_Controller::_RegenerationCoroutine() {
    for (;;) {
        IAbilityRessourceUser* hero = _actor.Get();
        if (!hero) co_return;
        co_await platform::WaitSeconds{hero->ResourceRegenerationDelay()};
        hero = _actor.Get();
        if (!hero || hero->IsFullResource()) co_return;
        hero->SetResource(SaturatingAdd(hero->Resource(), hero->ResourceRegeneration()));
    }
}

}  // namespace VYR::Controllers::Regeneration
