/*
 * Restores a hero's mana in delayed steps, driven by the resource-full notices, which start or
 * stop a single routine.
 */
#include "combat/regeneration/VYR_HeroManaRegeneration_Controller.h"

#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Regeneration {

void VYR_HeroManaRegeneration_Controller::OnEnable() {
    if (IAbilityRessourceUser* hero = Actor())
        Listen(hero->OnResourceFull(), [this](bool isFull) { HandleResourceFull(isFull); });
}

void VYR_HeroManaRegeneration_Controller::HandleResourceFull(bool isFull) {
    const Actor::IDamageable* health = Actor();
    if (isFull || !health || !health->IsAlive()) {
        _regeneration.Stop();
        return;
    }
    // The routine's own SetResource can lead back here, and a further spend does too; neither may
    // start a second routine or restart the current delay.
    if (!_regeneration.IsRunning())
        _regeneration = StartRoutine(platform::Segment::Frame, _RegenerationCoroutine());
}

platform::Routine VYR_HeroManaRegeneration_Controller::_RegenerationCoroutine() {
    for (;;) {
        IAbilityRessourceUser* hero = Actor();
        if (!hero) co_return;
        co_await platform::WaitSeconds{hero->ResourceRegenerationDelay()};
        // Fetched again because the hero may have gone, or been filled by another source, during
        // the wait.
        hero = Actor();
        if (!hero || hero->IsFullResource()) co_return;
        hero->SetResource(SaturatingAdd(hero->Resource(), hero->ResourceRegeneration()));
    }
}

}  // namespace VYR::Controllers::Regeneration
