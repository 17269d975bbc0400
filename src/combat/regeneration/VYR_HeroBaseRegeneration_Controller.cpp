/*
 * Refills a hero's hit points and mana while it stands in its own base. Start picks the area by
 * team, area notices start or stop a single routine, and that routine pays both pools on each
 * tick.
 */
#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"

#include "core/constants/VYR_GameplayConstants.h"
#include "core/utilities/Saturating.h"

namespace VYR::Controllers::Regeneration {

void VYR_HeroBaseRegeneration_Controller::OnEnable() {
    if (INavigationUser* nav = Actor())
        Listen(nav->OnNavigationLayerChanged(),
               [this](std::uint32_t layer) { HandleNavigationLayer(layer); });
}

void VYR_HeroBaseRegeneration_Controller::Start() {
    const Actor::IToken* token = Actor();
    _layer =
        token && token->Team() == ::Team::HEAVEN ? MapArea::HeavenBaseArea : MapArea::HellBaseArea;
}

void VYR_HeroBaseRegeneration_Controller::HandleNavigationLayer(std::uint32_t layer) {
    if (layer != _layer) {
        _regeneration.Stop();
        return;
    }
    // A repeated notice for the same area keeps the running routine; a restart would pay its
    // immediate first tick again.
    if (!_regeneration.IsRunning())
        _regeneration = StartRoutine(platform::Segment::Frame, _RegenerationCoroutine());
}

platform::Routine VYR_HeroBaseRegeneration_Controller::_RegenerationCoroutine() {
    constexpr std::int32_t divisor = VYR_GameplayConstants::RegenPercentageAtBase;
    for (;;) {
        Actor::Hero::VYR_Hero_Actor* hero = Actor();
        if (!hero) co_return;
        Actor::IDamageable& health = *hero;
        IAbilityRessourceUser& mana = *hero;
        if (health.IsAlive()) {
            // The division drops remainders: with a maximum of 101 and divisor 2 a tick adds 50,
            // so a hero at 0 needs a third tick.
            if (!health.IsFullHealth())
                health.SetHitPoint(
                    SaturatingAdd(health.HitPoint(), health.MaxHitPoint() / divisor));
            if (!mana.IsFullResource())
                mana.SetResource(SaturatingAdd(mana.Resource(), mana.MaxResource() / divisor));
        }
        // Stays outside the alive check, so that a dead hero's loop still suspends instead of
        // spinning.
        co_await platform::WaitSeconds{VYR_GameplayConstants::RegenIntervalAtBase};
    }
}

}  // namespace VYR::Controllers::Regeneration
