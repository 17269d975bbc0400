#include "minimap/VYR_Minimap_Actor.h"

#include "core/props/Props.h"

namespace VYR::MOBAGame::Minimap {

void VYR_Minimap_Actor::SetHasPinged(bool pinged) {
    // A false write does nothing: the flag only ever reads true while OnPinged runs.
    if (pinged) Props::Pulse(_hasPinged, true, _onPinged);
}

void VYR_Minimap_Actor::SetHasReachedPingLimit(bool reached) {
    if (_hasReachedPingLimit == reached) return;
    _hasReachedPingLimit = reached;
    if (reached) _onMaxPingReached.Raise();
}

void VYR_Minimap_Actor::SetIsZoomed(bool zoomed) {
    Props::ChangeOnly(_isZoomed, zoomed, _onZoom);
}

}  // namespace VYR::MOBAGame::Minimap
