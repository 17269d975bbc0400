/*
 * Shows short-lived numbers with reused objects. ShowHealthChange picks a template and calls Show,
 * which gets an object from Take, lays it out like the template and launches it.
 * FloatingNumber::Update then animates it until its lifetime is over and hands it to Release,
 * which parks it for a later Take. A number in flight is not in `_idle` and hangs under the
 * template's parent, so it can be destroyed together with that panel.
 */
#include "hud/worldui/FloatingNumberPool.h"

#include <algorithm>
#include <charconv>

#include "hud/worldui/HealthBarCanvas.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

namespace ui = platform::ui;

std::string FloatingNumberText(std::int32_t delta) {
    // Built in a local buffer: the result fits the string's own storage, so a hit allocates
    // nothing.
    char buffer[16];
    char* begin = buffer;
    // to_chars writes a minus sign but no plus, so the plus is added here. The longest result,
    // "-2147483648", has 11 characters and fits the buffer.
    if (delta > 0) *begin++ = '+';
    const auto end = std::to_chars(begin, buffer + sizeof buffer, delta).ptr;
    return std::string(buffer, end);
}

FloatingNumberPool* FloatingNumberPool::Of(const platform::World& world) {
    platform::GameObject* canvas = world.FindWithTag(kHealthBarCanvasTag);
    return canvas ? canvas->GetComponent<FloatingNumberPool>() : nullptr;
}

platform::GameObject& FloatingNumberPool::IdleRoot() {
    // The root is made on first use, and again if the earlier one no longer exists.
    if (platform::GameObject* root = _idleRoot.Get()) return *root;
    ui::RectTransform& rect = ui::CreateUiObject(world(), "Numbers", gameObject());
    rect.gameObject().SetActive(false);
    _idleRoot = &rect.gameObject();
    return rect.gameObject();
}

FloatingNumber& FloatingNumberPool::Take() {
    while (!_idle.empty()) {
        platform::Ref<FloatingNumber> next = _idle.back();
        _idle.pop_back();
        // A number that was in flight on a panel destroyed with its unit is gone.
        if (FloatingNumber* number = next.Get()) return *number;
    }
    ui::RectTransform& rect = ui::CreateUiObject(world(), "FloatingNumber", IdleRoot());
    rect.gameObject().AddComponent<ui::Text>().SetRaycastTarget(false);
    ++_created;
    // Room for every number made so far keeps Release from reallocating: with 5 created, at most 5
    // can be idle.
    _idle.reserve(_created);
    return rect.gameObject().AddComponent<FloatingNumber>();
}

ui::Text* FloatingNumberPool::Show(const ui::Text& numberTemplate, std::string_view text) {
    const ui::RectTransform* from = numberTemplate.rectTransform();
    platform::Transform* parent = numberTemplate.transform().Parent();
    if (!from || !parent) return nullptr;
    FloatingNumber& number = Take();
    platform::GameObject& copy = number.gameObject();
    // The copy stays hidden until its place, text and start values are set, and is switched on
    // only at the end.
    copy.SetActive(false);
    copy.transform().SetParent(parent, false);
    // A reused number may come from another panel, so its whole layout is set again from the
    // template.
    copy.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.transform().SetLocalScale(numberTemplate.transform().LocalScale());

    ui::RectTransform* to = copy.GetComponent<ui::RectTransform>();
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetPivot(from->Pivot());
    to->SetSizeDelta(from->SizeDelta());
    to->SetAnchoredPosition(from->AnchoredPosition());

    ui::Text* label = copy.GetComponent<ui::Text>();
    label->SetFontSize(numberTemplate.FontSize());
    label->SetAlignment(numberTemplate.Alignment());
    // Update leaves a finished number at alpha 0, so without this a reused one would start out
    // invisible.
    label->SetColor(numberTemplate.Color());
    label->SetText(std::string(text));
    number.Launch(*this, from->AnchoredPosition(), numberTemplate.Color());
    copy.SetActive(true);
    return label;
}

void FloatingNumberPool::Release(FloatingNumber& number) {
    platform::GameObject& copy = number.gameObject();
    copy.SetActive(false);
    // Off the panel, an idle number no longer depends on the life of the unit it was shown for.
    copy.transform().SetParent(&IdleRoot().transform(), false);
    _idle.emplace_back(&number);
}

void ShowHealthChange(FloatingNumberPool* pool, const ui::Text* damageTemplate,
                      const ui::Text* healTemplate, std::int32_t delta) {
    if (!pool || !damageTemplate || !healTemplate) return;
    pool->Show(delta <= 0 ? *damageTemplate : *healTemplate, FloatingNumberText(delta));
}

void FloatingNumber::Launch(FloatingNumberPool& pool, glm::vec2 start, glm::vec4 color) {
    _pool = &pool;
    _start = start;
    _color = color;
    _age = 0.0f;
    // The lower limit keeps Update from dividing by zero. Lifetime and rise are copied, so
    // changing them on the pool affects later launches only.
    _lifetime = std::max(pool.lifetime, 0.05f);
    _rise = pool.rise;
}

void FloatingNumber::Update() {
    _age += world().Time().deltaTime;
    const float t = std::min(_age / _lifetime, 1.0f);
    // Quick off the bar, slowing as it goes; fully seen for the first part, then fading out.
    const float lift = 1.0f - (1.0f - t) * (1.0f - t);
    // At t = 0.5 the lift is already 0.75: with a rise of 42 the number stands 31.5 units above
    // its start.
    if (auto* rect = GetComponent<ui::RectTransform>())
        rect->SetAnchoredPosition(_start + glm::vec2(0.0f, _rise * lift));
    if (auto* label = GetComponent<ui::Text>()) {
        glm::vec4 c = _color;
        // Full alpha up to t = 0.5, then a straight fade: half is left at t = 0.75 and none at t =
        // 1.
        c.a *= t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
        label->SetColor(c);
    }
    if (t < 1.0f) return;
    if (FloatingNumberPool* pool = _pool.Get())
        pool->Release(*this);
    else
        world().Destroy(gameObject());
}

}  // namespace VYR::Hud
