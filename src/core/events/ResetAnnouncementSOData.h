// Starts a match with an empty announcer record: before its first frame it clears both names and
// both flags of `_announcementData` (the data asset outlives scenes, so a new match would
// otherwise announce what the last one left in it).
#pragma once

#include <memory>

#include "core/events/VYR_SO_Announcer_Data.h"
#include "platform/scene/component.h"

namespace VYR::Events {

class ResetAnnouncementSOData : public platform::Component {
  public:
    std::shared_ptr<VYR_SO_Announcer_Data> _announcementData;

  protected:
    void Start() override {
        if (_announcementData) _announcementData->Reset();
    }
};

}  // namespace VYR::Events
