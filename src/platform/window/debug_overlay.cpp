/*
 * Draws one ImGui window of text from the averaged frame timings, the world's object list and the
 * renderer's counts, then lets the registered sources append their own lines. Sources are kept
 * with their ids in registration order, which is also the order of their lines on screen. Nothing
 * is gathered while the window is hidden or collapsed.
 */
#include "platform/window/debug_overlay.h"

#include <imgui.h>

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

int DebugOverlay::AddLines(LineSource source) {
    sources_.emplace_back(nextId_, std::move(source));
    return nextId_++;
}

void DebugOverlay::RemoveLines(int id) {
    std::erase_if(sources_, [id](const auto& s) { return s.first == id; });
}

void DebugOverlay::Draw(const World& world, const FrameTimings& t, const RenderStats& stats) {
    if (!visible) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // With a 1280-wide display, anchor and pivot (1, 0) and offset (-10, 10), the window's
    // top-right corner lands at (1270, 10).
    ImGui::SetNextWindowPos(
        ImVec2(anchor.x * display.x + offset.x, anchor.y * display.y + offset.y), ImGuiCond_Always,
        ImVec2(pivot.x, pivot.y));
    ImGui::SetNextWindowBgAlpha(0.75f);
    if (!ImGui::Begin("Debug (F1)", &visible,
                      ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing)) {
        // ImGui needs an End for each Begin, even when Begin returns false.
        ImGui::End();
        return;
    }
    const auto ms = [](const auto& mean) { return mean.Mean() * 1000.0; };
    const double frame = t.frame.Mean();
    // Before the first sample the mean is 0, so the rate is shown as 0 instead of dividing by it.
    ImGui::Text("frame %.2f ms (%.0f fps)", frame * 1000.0, frame > 0 ? 1.0 / frame : 0.0);
    ImGui::Text("work  %.2f ms", ms(t.work));
    ImGui::Text("step  %.2f ms, physics %.2f ms (%.1f steps)", ms(t.step), ms(t.physics),
                t.physicsSteps.Mean());
    ImGui::Text("draw  %.2f ms, ui %.2f ms, swap %.2f ms", ms(t.render), ms(t.ui), ms(t.swap));
    ImGui::Separator();
    int active = 0;
    for (const auto& o : world.Objects()) active += o->ActiveInHierarchy() ? 1 : 0;
    ImGui::Text("objects %d (%d active)", static_cast<int>(world.Objects().size()), active);
    ImGui::Text("cameras %d, meshes %d, lines %d", stats.cameras, stats.meshes, stats.lines);
    ImGui::Text("particles %d, sprites %d", stats.particles, stats.sprites);
    ImGui::Text("time %.2f s, frame %llu, physics step %llu", world.Time().time,
                static_cast<unsigned long long>(world.Time().frameCount),
                static_cast<unsigned long long>(world.Time().physicsStepCount));
    if (!sources_.empty()) {
        ImGui::Separator();
        lines_.clear();
        for (const auto& [id, source] : sources_) source(lines_);
        for (const std::string& line : lines_) ImGui::TextUnformatted(line.c_str());
    }
    ImGui::End();
}

}  // namespace platform
