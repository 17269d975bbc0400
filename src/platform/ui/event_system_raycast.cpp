// Hit-testing of the EventSystem: canvases and graphics in draw order, searched from the top.
#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

// Rebuilds the list from the registered canvases on each call, so a canvas that is gone, inactive
// or not a root drops out without being unregistered first.
void EventSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas() && c->rectTransform())
            out.push_back(c);
    }
    // World-space canvases lie under every overlay; then sorting order; then creation order.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        // The id breaks ties, so canvases of equal order never swap places between calls, which
        // std::sort alone would not promise.
        return a->gameObject().Id() < b->gameObject().Id();
    });
}

void EventSystem::Raycast(glm::vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    CanvasesInDrawOrder(canvasScratch_);
    // Every canvas's graphics in one list in draw order; a graphic's index is its depth.
    graphicScratch_.clear();
    std::vector<int>& firstOf = depthScratch_;
    firstOf.clear();
    for (Canvas* canvas : canvasScratch_) {
        firstOf.push_back(static_cast<int>(graphicScratch_.size()));
        canvas->CollectGraphics(graphicScratch_);
    }
    // The extra last entry closes the last canvas's range: canvases with 3 and 2 graphics give 0,
    // 3, 5, so the upper one owns indices 3 and 4.
    firstOf.push_back(static_cast<int>(graphicScratch_.size()));
    for (std::size_t ci = canvasScratch_.size(); ci-- > 0;) {
        Canvas* canvas = canvasScratch_[ci];
        const UiCamera* camera = canvas->IsOverlay() ? nullptr : canvas->WorldCamera();
        // Without a camera there is no ray to cast, yet this canvas's graphics keep their indices,
        // so depths still match the full draw order.
        if (!canvas->IsOverlay() && !camera) continue;
        for (int gi = firstOf[ci + 1]; gi-- > firstOf[ci];) {
            Graphic* g = graphicScratch_[gi];
            if (!g->RaycastTarget()) continue;
            const RectTransform* rect = g->rectTransform();
            glm::vec2 local;
            if (!rect || !rect->ScreenPointToLocalPoint(screen, camera, local)) continue;
            // The rectangle test runs first, since the graphic's own check expects a point inside
            // it.
            if (!rect->LocalRect().Contains(local) || !g->IsRaycastLocationValid(local, *this))
                continue;
            out.push_back(RaycastResult{Ref<GameObject>(&g->gameObject()), Ref<Graphic>(g),
                                        Ref<Canvas>(canvas), gi});
        }
    }
}

}  // namespace platform::ui
