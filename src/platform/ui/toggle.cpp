/*
 * Clicks and setters funnel into Toggle::Set, which applies the group's rule, stores the state,
 * has the group turn the others off, and then raises the toggle's own event. Toggle and group
 * refer to each other through Ref, and SetGroup keeps both sides in step.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

namespace platform::ui {

Toggle::~Toggle() = default;

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps the toggle out of two lists at once.
    if (ToggleGroup* old = group_.Get()) old->Remove(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Add(*this);
        // A toggle that joins while on wins over the members already on.
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    if (!on && isOn_ && group && !group->AllowSwitchOff()) {
        const auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;  // the last one stays on
    }
    if (isOn_ == on) return;
    // Stored before any event, so listeners of the others' switching off already see this one on.
    isOn_ = on;
    if (on && group) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* p = t.Get(); p && p->IsOn()) out.push_back(p);
    return out;
}

void ToggleGroup::Add(Toggle& t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    toggles_.push_back(Ref<Toggle>(&t));
}

void ToggleGroup::Remove(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    const std::vector<Ref<Toggle>> toggles = toggles_;  // listeners may regroup toggles
    for (const Ref<Toggle>& r : toggles) {
        Toggle* t = r.Get();
        // State is read afresh for each entry, as an earlier listener may have destroyed a toggle
        // or turned it off.
        if (!t || t == &on || !t->IsOn()) continue;
        t->isOn_ = false;
        if (notify) t->onValueChanged.Raise(false);
    }
}

}  // namespace platform::ui
