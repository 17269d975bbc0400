/*
 * Makes a hero findable by target searches and able to pick and chase targets. The hero model is
 * fetched first, handed to the decider and chaser as their actor, and finally given pointers to
 * both.
 */
#include "content/heroes/hero_targeting_kit.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/log/assert.h"
#include "platform/physics/capsule_collider.h"
#include "targeting/hero/VYR_Hero_TargetChaser_Controller.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace VYR::Controllers::Attack {

void AddHeroTargetingComponents(platform::GameObject& object,
                                std::shared_ptr<Maps::VYR_SO_Targettable_Map> targetMap) {
    auto* hero = object.GetComponent<Actor::Hero::VYR_Hero_Actor>();
    if (!VYR_ASSERT(hero,
                    "hero targeting components need a VYR_Hero_Actor on \"" + object.Name() + "\""))
        return;
    // Asks for the base collider type, so a collider of another shape also counts and keeps its
    // own size.
    if (!object.GetComponent<platform::Collider>()) {
        auto& body = object.AddComponent<platform::CapsuleCollider>();
        body.SetRadius(kHeroBodyRadius);
        body.SetHeight(kHeroBodyHeight);
        // The centre sits at half the height: 2.0 / 2 = 1.0, so the capsule spans 0 to 2 above the
        // object's origin.
        body.SetCenter({0.0f, kHeroBodyHeight / 2.0f, 0.0f});
    }
    auto& decider = object.AddComponent<VYR_Hero_TargetDecider_Controller>();
    decider.SetActor(hero);
    decider.SetTargetMap(std::move(targetMap));
    auto& chaser = object.AddComponent<VYR_Hero_TargetChaser_Controller>();
    chaser.SetActor(hero);

    Actor::Hero::VYR_HeroComponents_Map& map = hero->ComponentsMap();
    map.HeroTargetDeciderController = &decider;
    map.HeroTargetChaserController = &chaser;
}

}  // namespace VYR::Controllers::Attack
