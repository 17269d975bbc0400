// Something that walks the navigation mesh.
#pragma once

#include <cstdint>

#include "core/types/MapArea.h"
#include "platform/events/event.h"

class INavigationUser {
  public:
    virtual ~INavigationUser() = default;

    /// Area index under the unit's feet: a MapArea value, or MapArea::NoSingleArea. Change-only,
    /// raising OnNavigationLayerChanged.
    virtual std::uint32_t CurrentNavigationLayer() const = 0;
    virtual void SetCurrentNavigationLayer(std::uint32_t areaIndex) = 0;
    /// (new area index).
    virtual platform::Event<std::uint32_t>& OnNavigationLayerChanged() = 0;

    /// (new value). Change-only.
    virtual platform::Event<bool>& OnStealthChanged() = 0;
    /// In a Bush area (set by a listener of OnNavigationLayerChanged).
    virtual bool IsStealth() const = 0;
    virtual void SetIsStealth(bool isStealth) = 0;
};
