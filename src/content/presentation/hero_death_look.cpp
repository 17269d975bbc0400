#include "content/presentation/hero_death_look.h"

namespace VYR::Content {

void HeroDeathLook::Watch(Actor::IDamageable& model,
                          std::initializer_list<platform::GameObject*> markers) {
    _markers.clear();
    for (platform::GameObject* m : markers)
        if (m) _markers.emplace_back(m);
    _model = platform::Ref<Actor::IDamageable>(&model);
    if (IsActiveAndEnabled()) Follow();
}

void HeroDeathLook::OnEnable() {
    Follow();
}

void HeroDeathLook::Follow() {
    Actor::IDamageable* model = _model.Get();
    if (!model) return;
    // Only changes of life: a hero is not alive yet while it is being made, and must not lose
    // its markers for that.
    Listen(model->OnIsAlive(), [this](bool alive) { Show(alive); });
}

void HeroDeathLook::Show(bool alive) {
    for (const auto& marker : _markers)
        if (platform::GameObject* m = marker.Get()) m->SetActive(alive);
}

}  // namespace VYR::Content
