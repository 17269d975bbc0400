/*
 * Keeps a chosen index in step with a caption and builds a temporary list to pick another one. A
 * click toggles Show and Hide; Show finds the root canvas, and BuildList creates the blocker, the
 * list and the item buttons there. An item's click goes through Set, as SetValue does, and then
 * Hide. Hide destroys those objects and drops their subscriptions together.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace platform::ui {

namespace {
constexpr glm::vec4 kListColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kChosenItemColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr glm::vec4 kItemTextColor{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back(DropdownOption{t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    // Closes the list first, since its items stand for indices into the options about to go.
    Hide();
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    const int count = static_cast<int>(options_.size());
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because
    // std::clamp needs its low bound not above its high one, and count - 1 would be -1.
    const int clamped = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    if (clamped == value_) return;
    // Stored and shown before the event, so listeners already read the new value.
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    caption_ = Ref<Text>(text);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.Get())
        caption->SetText(options_.empty() ? std::string() : options_[value_].text);
}

void Dropdown::SetItemHeight(float h) {
    if (h > 0.0f) itemHeight_ = h;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the canvas, so disabling this object would not hide it.
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty()) return;
    RectTransform* self = rectTransform();
    Canvas* canvas = self ? self->RootCanvas() : nullptr;
    if (!canvas) {
        Log::Warning("Dropdown on '" + gameObject().Name() +
                     "' is not on a canvas; its list cannot open");
        return;
    }
    BuildList(canvas->gameObject(), *canvas->rectTransform());
}

// Resetting both refs makes IsExpanded false. When nothing is open the loop finds nulls and does
// nothing.
void Dropdown::Hide() {
    listSubscriptions_.Clear();
    for (Ref<GameObject>* ref : {&list_, &blocker_}) {
        if (GameObject* o = ref->Get()) {
            o->SetActive(false);  // gone from raycasts and drawing at once
            world().Destroy(*o);
        }
        ref->Reset();
    }
}

void Dropdown::BuildList(GameObject& canvasObject, RectTransform& canvasRect) {
    World& w = world();
    const RectTransform& self = *rectTransform();

    // Made before the list, so it lies under it and catches clicks that miss the list. Its image
    // is fully transparent but gives the raycast something to hit.
    RectTransform& blocker = CreateUiObject(w, "Blocker", canvasObject);
    StretchToParent(blocker);
    blocker.gameObject().AddComponent<Image>().SetColor(glm::vec4(0.0f));
    Button& blockerButton = blocker.gameObject().AddComponent<Button>();
    listSubscriptions_.Add(blockerButton.onClick.Subscribe([this] { Hide(); }));
    blocker_ = Ref<GameObject>(&blocker.gameObject());

    // Below the drop-down, or above it if the canvas has no room below.
    const Rect own = self.LocalRect();
    const glm::vec2 a = self.LocalToCanvasPoint(own.min), b = self.LocalToCanvasPoint(own.Max());
    // Sorted again because a rotated or negatively scaled drop-down can swap its corners.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    const Rect area = canvasRect.LocalRect();
    const float height = itemHeight_ * static_cast<float>(options_.size());
    // Also true when neither side has room. In an area from -360 to 360, with lo.y = -300, hi.y =
    // -270 and a height of 90, below would reach -390 but above ends at -180, so it opens above.
    const bool below = lo.y - height >= area.min.y || hi.y + height > area.Max().y;

    RectTransform& list = CreateUiObject(w, "Dropdown List", canvasObject);
    list.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    list.SetPivot(below ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f));
    list.SetSizeDelta(glm::vec2(hi.x - lo.x, height));
    // The anchor is the canvas's lower left corner, so area.min is subtracted: in that example y
    // is -270 + 360 = 90.
    list.SetAnchoredPosition((below ? lo : glm::vec2(lo.x, hi.y)) - area.min);
    list.gameObject().AddComponent<Image>().SetColor(kListColor);
    list_ = Ref<GameObject>(&list.gameObject());

    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform& item = CreateUiObject(
            w, "Item " + std::to_string(i) + ": " + options_[i].text, list.gameObject());
        item.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        item.SetPivot(glm::vec2(0.5f, 1.0f));
        item.SetSizeDelta(glm::vec2(0.0f, itemHeight_));
        // Items hang from the list's top edge; at height 30, item 2 starts at -60.
        item.SetAnchoredPosition(glm::vec2(0.0f, -itemHeight_ * static_cast<float>(i)));
        const int index = static_cast<int>(i);
        item.gameObject().AddComponent<Image>().SetColor(index == value_ ? kChosenItemColor
                                                                         : kListColor);
        Button& button = item.gameObject().AddComponent<Button>();
        listSubscriptions_.Add(button.onClick.Subscribe([this, index] {
            // Comes before Hide, which drops the subscription this lambda runs from; index is not
            // needed after that.
            Set(index, true);
            Hide();
        }));
        RectTransform& label = CreateUiObject(w, "Item Label", item.gameObject());
        StretchToParent(label);
        Text& text = label.gameObject().AddComponent<Text>();
        text.SetText(options_[i].text);
        text.SetColor(kItemTextColor);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetRaycastTarget(false);
    }
}

}  // namespace platform::ui
