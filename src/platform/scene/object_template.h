// An object template (prefab): a named builder that fills a new, still inactive object.
#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

struct ObjectTemplate {
    std::string name;
    /// Adds components and children and sets their authored fields. Awake and OnEnable run
    /// after it returns, when the new object is activated.
    std::function<void(GameObject&)> build;
    bool activeOnInstantiate = true;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
