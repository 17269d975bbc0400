// Where the screen's cameras draw when the picture is worked on afterwards: an offscreen target
// at the quality's share of the screen's resolution (multisampled when the quality asks for
// anti-aliasing), then one full-screen pass onto the window that scales it up and applies the
// post-processing volume's grading and vignette, if one is active. At full resolution, without
// anti-aliasing and without a volume the cameras draw straight onto the window.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "platform/render/post_process_volume.h"
#include "platform/render/render_quality.h"
#include "platform/window/gl_api.h"

namespace platform {

class GlScreenPass {
  public:
    ~GlScreenPass();
    bool Init(std::string& error);

    /// Prepares the frame; returns the framebuffer the screen's cameras draw into (0: the
    /// window) and sets `scale`, the factor from screen pixels to its pixels.
    GLuint Begin(glm::ivec2 screen, const RenderQuality& quality, const PostProcessVolume* volume,
                 float& scale);
    /// Puts the frame on the window (nothing when the cameras drew there directly).
    void End(glm::ivec2 screen);

  private:
    void Resize(glm::ivec2 size, int samples);
    void Release();

    GLuint program_ = 0, vao_ = 0;
    GLint uContrast_ = -1, uSaturation_ = -1, uTint_ = -1, uVignette_ = -1;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
    bool active_ = false;
    // The volume's look for this frame (neutral without one).
    float contrast_ = 1.0f, saturation_ = 1.0f, vignette_ = 0.0f;
    glm::vec3 tint_{1.0f};
};

}  // namespace platform
