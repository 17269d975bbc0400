/*
 * Keeps named floats and colours in maps, except for the main colour, which lives in the public
 * `color` field. The colour methods test for that name first, so access by name and direct use of
 * the field agree.
 */
#include "platform/render/material.h"

namespace platform {

// Looks up by string_view, so a std::string key is built only for a new name.
void Material::SetFloat(std::string_view name, float value) {
    if (auto it = floats_.find(name); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    if (name == kMainColor) {
        color = value;
        return;
    }
    if (auto it = colors_.find(name); it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(name), value);
}

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
    if (name == kMainColor) return color;
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasColor(std::string_view name) const {
    return name == kMainColor || colors_.find(name) != colors_.end();
}

}  // namespace platform
