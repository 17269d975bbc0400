// The match's announcer (hud/announcer/AnnouncerLayout.h) wired to the shared assets: the
// loading data, the death channel, the announcer's record and the minion waves' timing.
#pragma once

#include "hud/announcer/AnnouncerLayout.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// Builds the announcer; without installed shared assets it builds nothing (empty objects).
Hud::AnnouncerObjects BuildMatchAnnouncer(platform::World& world, int sortingOrder);

}  // namespace VYR::Content
