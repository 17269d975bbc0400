/*
 * Turns a hero's stealth flag into what the viewer sees. Enabling, starting, the stealth event and
 * disabling all lead to OnStealthChanged, which works out the whole look afresh from the flag,
 * ViewerSide and the hero's team. Meshes change through opacity, while sprites are switched off
 * and remembered in _hiddenSprites, the list that later undoes the hiding.
 */
#include "movement/stealth/VYR_HeroStealth_View.h"

#include <functional>

#include "platform/render/sprite_renderer.h"

namespace VYR::Views::Stealth {
namespace {

void ForEachObject(platform::GameObject& root,
                   const std::function<void(platform::GameObject&)>& fn) {
    fn(root);
    for (platform::Transform* child : root.transform().Children())
        ForEachObject(child->gameObject(), fn);
}

}  // namespace

void VYR_HeroStealth_View::Awake() {
    VYR_Abs_Actor_Controller::Awake();
    // A list filled beforehand is kept as it is; otherwise the meshes are gathered once, so those
    // added under the hero later are not faded.
    if (!_meshRenderers.empty()) return;
    ForEachObject(gameObject(), [this](platform::GameObject& object) {
        if (auto* mesh = object.GetComponent<platform::MeshRenderer>())
            _meshRenderers.emplace_back(mesh);
    });
}

void VYR_HeroStealth_View::OnEnable() {
    Actor::Hero::VYR_Hero_Actor* hero = Actor();
    if (!hero) return;
    Listen(hero->OnStealthChanged(), [this](bool isStealth) { OnStealthChanged(isStealth); });
    // The event reports only changes, so a hero already in a bush would otherwise keep its old
    // look.
    OnStealthChanged(hero->IsStealth());
}

// Fields authored after the component was added (icon, viewer) take effect from the start.
void VYR_HeroStealth_View::Start() {
    if (const Actor::Hero::VYR_Hero_Actor* hero = Actor()) OnStealthChanged(hero->IsStealth());
}

// The look goes back to normal: a disabled view must not leave a hero faded or hidden.
void VYR_HeroStealth_View::OnDisable() {
    OnStealthChanged(false);
}

void VYR_HeroStealth_View::OnStealthChanged(bool isStealth) {
    const Actor::Hero::VYR_Hero_Actor* hero = Actor();
    const bool enemy = hero && ViewerSide && *ViewerSide != hero->Team();
    _hidden = isStealth && enemy;
    // With the default values a stealthed ally gets 0.5, a stealthed enemy 0, and either one
    // outside a bush 1.
    _transparency = _hidden     ? 0.0f
                    : isStealth ? _transparencyInBushValue
                                : _transparencyDefaultValue;
    if (platform::GameObject* icon = _stealthIcon.Get()) icon->SetActive(isStealth && !enemy);
    for (const auto& ref : _meshRenderers) {
        platform::MeshRenderer* mesh = ref.Get();
        if (!mesh) continue;
        mesh->material.SetFloat(materialOpacityName, _transparency);
        mesh->opacity = _transparency;
    }
    SetOthersHidden(_hidden);
}

void VYR_HeroStealth_View::SetOthersHidden(bool hidden) {
    if (!hidden) {
        for (const auto& ref : _hiddenSprites)
            if (platform::SpriteRenderer* sprite = ref.Get()) sprite->SetEnabled(true);
        _hiddenSprites.clear();
        return;
    }
    platform::GameObject* icon = _stealthIcon.Get();
    ForEachObject(gameObject(), [this, icon](platform::GameObject& object) {
        if (&object == icon) return;
        auto* sprite = object.GetComponent<platform::SpriteRenderer>();
        // Sprites that are already off stay out of the list, so restoring never turns on one that
        // something else disabled, and hiding twice adds no duplicates.
        if (!sprite || !sprite->Enabled()) return;
        sprite->SetEnabled(false);
        _hiddenSprites.emplace_back(sprite);
    });
}

}  // namespace VYR::Views::Stealth
