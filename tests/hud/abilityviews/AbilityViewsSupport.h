// A presented hero for the ability views' tests: a hero with an animator in its components map
// and a voice, and helpers that put an ability model with its view on a child object.
#pragma once

#include <gtest/gtest.h>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/world.h"

namespace vyr_test {

class AbilityViewsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        heroObject = &world.CreateObject("hero");
        hero = &heroObject->AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        animator = &heroObject->AddComponent<platform::Animator>();
        hero->ComponentsMap().HeroAnimator = animator;
        voice = &heroObject->AddComponent<platform::AudioSource>();
    }

    /// `Model` and `View` on a new child of the hero, `configure` run before they wake.
    template <class Model, class View, class Configure>
    std::pair<Model*, View*> Add(const char* name, Configure&& configure) {
        platform::GameObject& o = world.CreateObject(name, &heroObject->transform());
        o.SetActive(false);
        auto& model = o.AddComponent<Model>();
        model.SetHeroActor(hero);
        auto& view = o.AddComponent<View>();
        configure(model, view);
        o.SetActive(true);
        return {&model, &view};
    }
    template <class Model, class View>
    std::pair<Model*, View*> Add(const char* name) {
        return Add<Model, View>(name, [](Model&, View&) {});
    }

    /// A particle effect on its own child of the hero (with a sound source when asked).
    platform::ParticleEmitter& Effect(const char* name, bool withSound = false,
                                      const char* clip = "impact") {
        platform::GameObject& o = world.CreateObject(name, &heroObject->transform());
        platform::ParticleSettings s;
        s.looping = false;
        s.lifetime = 0.3f;
        auto& emitter = o.AddComponent<platform::ParticleEmitter>(s);
        if (withSound) o.AddComponent<platform::AudioSource>().SetClip({clip, 0.5f});
        return emitter;
    }

    void Run(double seconds) { world.Advance(seconds, kFrame); }

    bool Pending(std::string_view trigger) const { return animator->GetTrigger(trigger); }

    platform::World world;
    platform::GameObject* heroObject = nullptr;
    VYR::Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    platform::Animator* animator = nullptr;
    platform::AudioSource* voice = nullptr;
};

}  // namespace vyr_test
