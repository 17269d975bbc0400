/*
 * Places the stance's two warp destinations and gives the timed end and a cancel the same ending.
 * Initialize copies the hero's height and rotation, so the hero must already be in place. The main
 * routine and CancelAbility both finish in EndStance, which clears the other abilities' cooldowns
 * before the stance closes.
 */
#include "abilities/adae/VYR_Adae_C3_Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VYR::Controllers::Abilities {

void VYR_Adae_C3_Controller::Initialize() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) return;
    const float a = actor->_clonesAngle;
    // Written as a negated range so that a NaN angle is refused as well.
    if (!(a > 0.0f && a <= std::numbers::pi_v<float> / 2.0f)) return;
    const float r = actor->AbilityRange();
    // With r = 6 and a = pi/4, r / sin(a) is about 8.49, so b = sqrt(72 - 36) = 6. Near pi/2
    // rounding can make the difference slightly negative; the clamp keeps sqrt from returning NaN.
    const float b = std::sqrt(std::max(std::pow(r / std::sin(a), 2.0f) - r * r, 0.0f));
    const float h = hero->Transform().Position().y;
    const glm::quat facing = hero->Transform().Rotation();
    if (platform::GameObject* left = actor->_leftWrapPosition.Get()) {
        left->transform().SetLocalPosition({-b, h, r});
        left->transform().SetRotation(facing);
    }
    if (platform::GameObject* right = actor->_rightWrapPosition.Get()) {
        right->transform().SetLocalPosition({b, h, r});
        right->transform().SetRotation(facing);
    }
}

void VYR_Adae_C3_Controller::CancelAbility() {
    if (!Actor()) return;
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
    EndStance();
}

void VYR_Adae_C3_Controller::EndStance() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor) return;
    if (hero) {
        for (const auto& ref : hero->HeroAbilities())
            if (IHeroAbility* other = ref.Get(); other && other != actor)
                other->SetCooldownCountdown(0.0f);
        if (hero->IsAlive()) hero->SetIsControllable(true);
    }
    // Reached without a hero too, so the ability still closes.
    CloseAbility();
}

platform::Routine VYR_Adae_C3_Controller::_AbilityMainCoroutine() {
    // The stance's end gives her back by its own rule (AI heroes included) before the hold's.
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    HeldHero held;
    co_await HoldStance(held, hero);
    if (!hero) co_return;
    EndStance();
}

}  // namespace VYR::Controllers::Abilities
