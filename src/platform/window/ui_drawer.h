// The hook through which 2D user interface is drawn on top of the 3D scene, with Dear ImGui
// draw lists (the UI module implements UiDrawer; the window calls every registered drawer once
// per frame, in registration order, after the cameras have drawn).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string_view>

struct ImDrawList;

namespace platform {

class UiFontSet;

struct UiFrame {
    /// The screen in pixels (what Camera and touches use).
    glm::ivec2 screenSize{0};
    /// ImGui coordinates are points with the origin at the top-left: a screen point (x, y)
    /// is drawn at (x, screenSize.y - y) * pointsPerPixel.
    float pointsPerPixel = 1.0f;
    /// The texture a camera with this `targetTexture` drew into this frame, as an ImTextureID
    /// for ImDrawList::AddImage (null when no such camera drew). Its image is upside down in
    /// ImGui's convention: pass uv (0, 1) .. (1, 0).
    std::function<void*(std::string_view)> targetTexture;
    /// Fonts for UI text (null: ImGui's current font).
    const UiFontSet* fonts = nullptr;

    glm::vec2 ToImGui(const glm::vec2& screen) const {
        return glm::vec2(screen.x, static_cast<float>(screenSize.y) - screen.y) * pointsPerPixel;
    }
};

class UiDrawer {
  public:
    virtual ~UiDrawer() = default;
    virtual void DrawUi(ImDrawList* list, const UiFrame& frame) = 0;
};

}  // namespace platform
