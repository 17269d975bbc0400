// Draws the retained UI of a World (src/platform/ui) through Dear ImGui draw lists.
//
// Order: the root canvases the EventSystem knows, in its draw order (world-space canvases, then
// overlays by sorting order, ties by creation); inside a canvas its elements depth first, a
// parent before its children, earlier siblings first. That is the EventSystem's raycast order
// reversed, so what is drawn on top is what a press hits.
//
// Looks:
//   Image     its sprite's placeholder shape (ui/sprite_shape.h) in its colour; a Filled image
//             only its filled part (ui/image_fill.h). A sprite that names a camera's target
//             texture shows that texture instead, tinted by the colour.
//   Text      its string with the simple rich-text tags (ui/rich_text.h), word-wrapped in its
//             rectangle and aligned; the font size is in canvas units.
//   Controls  graphics on the object of a Button, Toggle, Slider or Dropdown are tinted darker
//             while a pointer holds it down and greyed while it is not interactable; a toggle
//             adds a check box at its left end, a slider its track, fill and handle, a drop-down
//             an arrow at its right end (up while its list is open). The open list itself is
//             plain images, buttons and texts, the last children of the canvas, so it lies on top.
// World-space canvases are projected through their camera (the main camera when they have none);
// a canvas with a corner behind that camera is skipped.
//
// Elements are emitted in their canvas's plane (root canvas units, y flipped) and then mapped to
// the screen vertex by vertex, so overlay and world-space canvases share one drawing path.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/image_fill.h"
#include "platform/ui/rich_text.h"
#include "platform/window/ui_drawer.h"

namespace platform {

class World;
class GameObject;

namespace ui {
class Canvas;
class Image;
struct VectorSprite;
class Text;
class Toggle;
class Slider;
class Dropdown;
}  // namespace ui

class CanvasUiDrawer : public UiDrawer {
  public:
    struct Stats {
        int canvases = 0;  ///< canvases drawn
        int graphics = 0;  ///< images and texts drawn
    };

    explicit CanvasUiDrawer(World& world) : world_(&world) {}

    void DrawUi(ImDrawList* list, const UiFrame& frame) override;
    const Stats& LastFrameStats() const { return stats_; }

  private:
    struct Pass;
    struct CachedText {
        std::string source;
        std::vector<ui::TextRun> runs;
        long long frame = 0;
    };

    void DrawCanvas(ImDrawList* list, const UiFrame& frame, const ui::Canvas& canvas);
    void DrawTree(Pass& pass, const GameObject& object);
    void DrawImage(Pass& pass, const ui::Image& image, const ui::Rect& rect, glm::vec4 tint);
    /// An image whose sprite is vector art of the world's SpriteLibrary.
    void DrawVectorSprite(Pass& pass, const ui::Image& image, const ui::VectorSprite& art,
                          const ui::Rect& rect, glm::vec4 tint);
    void DrawText(Pass& pass, const ui::Text& text, const ui::Rect& rect, glm::vec4 tint);
    void DrawToggle(Pass& pass, const ui::Toggle& toggle, const ui::Rect& rect, glm::vec4 tint);
    void DrawSlider(Pass& pass, const ui::Slider& slider, const ui::Rect& rect, glm::vec4 tint);
    void DrawDropdownArrow(Pass& pass, const ui::Dropdown& dropdown, const ui::Rect& rect,
                           glm::vec4 tint);
    const std::vector<ui::TextRun>& Runs(const ui::Text& text);

    World* world_;
    Stats stats_;
    long long frame_ = 0;
    std::vector<ui::Canvas*> canvases_;
    std::vector<ui::ConvexPolygon> pieces_, fill_;
    ui::ConvexPolygon clipped_;
    std::unordered_map<const ui::Text*, CachedText> texts_;
};

}  // namespace platform
