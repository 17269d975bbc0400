// A Jelina (player's or AI) with her whole kit built from the game's data, on HEAVEN, and units
// to cast at: registered targettables with solid bodies.
#pragma once

#include <gtest/gtest.h>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_AI_Hero_Jelina_Actor.h"
#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "content/heroes/jelina_kit_entry.h"
#include "content/heroes/jelina_kit_objects.h"
#include "content/match/shared_assets.h"
#include "core/TestFighter.h"
#include "platform/physics/capsule_collider.h"
#include "platform/scene/world.h"

namespace vyr_test {

// Holds one stepped world with the game's shared assets, and fills it on request with a hero and
// units for her to hit. SetUp installs the assets first, because MakeJelina and Unit both reach
// them through Assets(). Ability and ControllerOf go through the jelina pointer, so a test calls
// MakeJelina before either. After that, time moves only through Run, in steps of kFrame.
class JelinaKitTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    enum Slot { EyeOfPaon = 0, SolarBurst = 1, Wings = 2, GravityEye = 3, FireOfLife = 4 };

    void SetUp() override {
        ASSERT_EQ(VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR).Message(), "");
    }

    VYR::Content::SharedAssets& Assets() { return *VYR::Content::SharedAssets::Of(world); }

    /// Builds her (AI-driven when asked) at the origin facing +z, with `mana`.
    void MakeJelina(bool ai, std::int32_t mana = 400) {
        // The object stays inactive until its stats, collider, kit and target registration are in
        // place, so activation and the step after it meet a complete hero.
        platform::GameObject& o = world.CreateObject("Jelina");
        o.SetActive(false);
        // Both branches yield the plain hero's pointer type, so tests handle the AI hero and the
        // player's through the same member.
        jelina = ai ? &o.AddComponent<VYR::Actor::Hero::VYR_AI_Hero_Jelina_Actor>()
                    : &o.AddComponent<VYR::Actor::Hero::VYR_Hero_Jelina_Actor>();
        jelina->SetAI(ai);
        jelina->SetTeam(Team::HEAVEN);
        jelina->SetTargetDescription(VYR_ETargetDescription::Hero);
        jelina->SetMaxHitPoint(480);
        jelina->SetHitPoint(480);
        jelina->SetMaxResource(1000);
        jelina->SetResource(mana);
        o.AddComponent<platform::CapsuleCollider>();
        auto& wrapper =
            o.AddComponent<VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
        wrapper.SetIsAI(ai);
        VYR::Content::AddJelinaKit(
            o, *jelina, wrapper,
            {VYR::Content::LoadJelinaKit(Assets().store, VYR::Content::JelinaKit().file,
                                         *Assets().damageDealers)
                 .asset,
             Assets().targettableMap, Assets().abilityEffects});
        Assets().targettableMap->AddTarget(o, jelina);
        o.SetActive(true);
        world.Step(kFrame);
    }

    /// A registered unit with a solid body at `at`.
    TestFighter& Unit(Team team, glm::vec3 at,
                      VYR_ETargetDescription kind = VYR_ETargetDescription::Minion,
                      std::int32_t hp = 450) {
        platform::GameObject& o = world.CreateObject("unit");
        o.transform().SetPosition(at);
        auto& unit = o.AddComponent<TestFighter>();
        unit.SetTeam(team);
        unit.SetTargetDescription(kind);
        unit.SetMaxHitPoint(hp);
        unit.SetHitPoint(hp);
        unit.SetIsDisplaceable(true);
        o.AddComponent<platform::CapsuleCollider>();
        // Unlike MakeJelina, nothing steps the world here: a new unit takes part from the next Run
        // on.
        Assets().targettableMap->AddTarget(o, &unit);
        return unit;
    }

    template <class Model>
    Model& Ability(Slot slot) {
        // A cast to a reference cannot yield null: if the slot holds another model it throws
        // std::bad_cast and the test fails there.
        return dynamic_cast<Model&>(*jelina->HeroAbilities().at(slot).Get());
    }
    template <class Controller>
    Controller& ControllerOf(Slot slot) {
        return *jelina->HeroAbilities().at(slot)->gameObject().template GetComponent<Controller>();
    }
    void Run(double seconds) { world.Advance(seconds, kFrame); }

    platform::World world;
    // Points at a component of an object in the world; null until MakeJelina, and replaced if that
    // is called again.
    VYR::Actor::Hero::VYR_Hero_Jelina_Actor* jelina = nullptr;
};

}  // namespace vyr_test
