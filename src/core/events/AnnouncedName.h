// How the announcer names a unit: its display name, or its scene object's name without one.
#pragma once

#include <string>

#include "core/interfaces/ITargettable.h"
#include "platform/scene/game_object.h"

namespace VYR::Events {

inline std::string AnnouncedName(const Actor::ITargettable* unit) {
    if (!unit) return {};
    if (!unit->ActorName().empty()) return unit->ActorName();
    return unit->Transform().gameObject().Name();
}

}  // namespace VYR::Events
