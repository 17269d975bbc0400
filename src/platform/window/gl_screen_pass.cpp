/*
 * Lets the cameras draw into an offscreen target, then puts the result on the window with colour
 * grading applied. Begin decides between the window and the target, has Resize rebuild the target
 * when its size or sample count changed, and returns the framebuffer to draw into. End resolves
 * the multisampled image if there is one and draws a single triangle that samples the colour
 * texture. Both rely on active_ and the grading values that Begin stores, so they are called as a
 * pair around the cameras' drawing, after Init has succeeded.
 */
#include "platform/window/gl_screen_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/window/gl_shader.h"

namespace platform {

namespace {

// A triangle that covers the screen, made from the vertex index alone.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast pivots on mid grey: 0.75 at contrast 1.2 becomes 0.8. The vignette term dot(d, d) * 2
// is 0 at the centre, 0.5 at the middle of an edge and 1 in a corner, so the darkening reaches its
// full strength a little before the corners.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uTint;
uniform float uVignette;
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    c = (c - 0.5) * uContrast + 0.5;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, uSaturation) * uTint;
    vec2 d = vUv - 0.5;
    c *= 1.0 - uVignette * smoothstep(0.18, 0.72, dot(d, d) * 2.0);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace

// The GL context must still be current here, since the names are deleted through it.
GlScreenPass::~GlScreenPass() {
    Release();
    if (program_) glDeleteProgram(program_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlScreenPass::Init(std::string& error) {
    program_ = BuildProgram("screen", kVertex, kFragment, error);
    if (!program_) return false;
    uContrast_ = glGetUniformLocation(program_, "uContrast");
    uSaturation_ = glGetUniformLocation(program_, "uSaturation");
    uTint_ = glGetUniformLocation(program_, "uTint");
    uVignette_ = glGetUniformLocation(program_, "uVignette");
    glGenVertexArrays(1, &vao_);
    return true;
}

// OpenGL ignores the name 0 in these delete calls, so this also works before the first Resize.
// Zeroing fbo_ is what forces the next Resize to build a new target.
void GlScreenPass::Release() {
    const GLuint fbos[] = {msaaFbo_, fbo_};
    glDeleteFramebuffers(2, fbos);
    const GLuint buffers[] = {msaaColor_, msaaDepth_, depth_};
    glDeleteRenderbuffers(3, buffers);
    if (color_) glDeleteTextures(1, &color_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = fbo_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

// samples_ keeps the requested count even if multisampling fails below, so unchanged settings do
// not repeat the failed attempt each frame.
void GlScreenPass::Resize(glm::ivec2 size, int samples) {
    if (size == size_ && samples == samples_ && fbo_) return;
    Release();
    size_ = size;
    samples_ = samples;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and the default minifying filter would need them for it to be
    // complete. Linear filtering also smooths the enlargement.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, filtering at the border would blend in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // fbo_ above is built in either case: with samples it receives the resolved image, without
    // them the cameras draw into it.
    if (samples > 0) {
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x,
                                         size.y);
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  msaaDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The driver cannot multisample this target: draw without anti-aliasing.
            Log::Warning("multisampled screen target unavailable; drawing without anti-aliasing");
            glDeleteFramebuffers(1, &msaaFbo_);
            msaaFbo_ = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint GlScreenPass::Begin(glm::ivec2 screen, const RenderQuality& quality,
                           const PostProcessVolume* volume, float& scale) {
    // Stored because End is not given the volume; the defaults leave the picture unchanged.
    contrast_ = volume ? volume->contrast : 1.0f;
    saturation_ = volume ? volume->saturation : 1.0f;
    vignette_ = volume ? volume->vignette : 0.0f;
    tint_ = volume ? volume->tint : glm::vec3(1.0f);
    active_ = quality.resolutionScale < 1.0f || quality.msaaSamples > 0 || volume;
    scale = 1.0f;
    // An empty window also gets no target; clearing active_ makes the matching End do nothing.
    if (!active_ || screen.x <= 0 || screen.y <= 0) {
        active_ = false;
        return 0;
    }
    scale = std::clamp(quality.resolutionScale, 0.1f, 1.0f);
    // A 1366 x 768 window at 0.7 gives 956 x 538. The lower bound of 1 covers tiny windows whose
    // scaled side rounds to 0.
    const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(screen.x * scale))),
                          std::max(1, static_cast<int>(std::lround(screen.y * scale)))};
    Resize(size, quality.msaaSamples);
    const GLuint target = msaaFbo_ ? msaaFbo_ : fbo_;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    // glClear respects the scissor box, so one left enabled would keep old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return target;
}

void GlScreenPass::End(glm::ivec2 screen) {
    if (!active_) return;
    // The shader samples color_, which the cameras have not touched when they drew multisampled.
    // The blit averages the samples into it; a resolve needs equal source and destination sizes,
    // so scaling is left to the triangle.
    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_SCISSOR_TEST);
    // The triangle must replace each window pixel, whatever state the cameras left. Only the depth
    // test is turned on again at the end; blending, scissor and stencil stay off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(program_);
    glUniform1f(uContrast_, contrast_);
    glUniform1f(uSaturation_, saturation_);
    glUniform3f(uTint_, tint_.x, tint_.y, tint_.z);
    glUniform1f(uVignette_, vignette_);
    // uScene is not set anywhere here: a sampler uniform starts at 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    // The vertex shader needs no buffers, but a core profile still requires a bound vertex array
    // to draw.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace platform
