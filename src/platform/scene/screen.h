// The size of the screen the cameras draw to, in pixels.
//
// Screen coordinates throughout the platform are pixels with the origin at the bottom-left
// corner of the window and y pointing up (touch positions use the same convention).
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/world.h"

namespace platform {

/// Screen size used when a world has no Screen service (headless runs and tests).
inline constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

/// The one record of the screen size: the window keeps it up to date, cameras and the UI read
/// it; headless worlds may set one to pick a size.
class Screen : public WorldService {
  public:
    explicit Screen(glm::ivec2 size = kDefaultScreenSize) : size_(size) {}
    glm::ivec2 Size() const { return size_; }
    /// Sizes below 1 pixel are raised to 1 (a minimised window still has a valid aspect).
    void SetSize(glm::ivec2 size) { size_ = glm::max(size, glm::ivec2(1)); }

  private:
    glm::ivec2 size_;
};

/// The world's Screen service, added on first use.
inline Screen& ScreenOf(World& world) {
    if (Screen* s = world.GetService<Screen>()) return *s;
    return world.AddService<Screen>();
}

/// The world's screen size, or kDefaultScreenSize without a Screen service.
inline glm::ivec2 ScreenSizeOf(const World& world) {
    const Screen* s = world.GetService<Screen>();
    return s ? s->Size() : kDefaultScreenSize;
}

}  // namespace platform
