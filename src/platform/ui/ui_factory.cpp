/*
 * Builds UI objects by adding components to new world objects; the anchored overload overwrites
 * the plain one's layout defaults.
 */
#include "platform/ui/ui_factory.h"

namespace platform::ui {

Canvas& CreateCanvas(World& world, std::string name, RenderMode mode, int sortingOrder) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& CreateUiObject(World& world, std::string name, GameObject& parent) {
    GameObject& object = world.CreateObject(std::move(name), &parent.transform());
    return object.AddComponent<RectTransform>();
}

RectTransform& CreateUiObject(World& world, std::string name, GameObject& parent, glm::vec2 anchor,
                              glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = CreateUiObject(world, std::move(name), parent);
    // Equal anchors make the anchor box a point, so the size delta is the whole size: 100 gives
    // 100 units in a parent of any width.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

void StretchToParent(RectTransform& rect) {
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetPivot(glm::vec2(0.5f));
    // The delta adds to the parent's size, so the default of 100 would overhang it.
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
}

}  // namespace platform::ui
