// Named colour and float properties of a renderer's material ("_Color", "_Glow" ...).
//
// The window back end reads the main colour; other properties are free for views and effects
// to set and for tests to read. Lookups are by exact name.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Material {
  public:
    /// Name under which the main colour is also reachable through SetColor/GetColor.
    static constexpr std::string_view kMainColor = "_Color";

    /// Main colour, RGBA 0..1 (alpha multiplies the renderer's opacity).
    glm::vec4 color{1.0f};

    void SetFloat(std::string_view name, float value);
    /// The property, or `fallback` when it was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

    void SetColor(std::string_view name, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    bool HasColor(std::string_view name) const;

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

}  // namespace platform
