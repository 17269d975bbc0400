// Clears the targettable registry when the match scene starts, so no entry of a previous match
// survives into a new one. Create it before anything else of the scene registers.
#pragma once

#include <memory>

#include "core/maps/VYR_SO_Targettable_Map.h"
#include "factories/hero/VYR_SO_Hero_Factory.h"
#include "platform/scene/component.h"

namespace VYR::EntryPoints {

class VYR_Mono_TargetsEntryPoint : public platform::Component {
  public:
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetMap;
    std::shared_ptr<Actor::Hero::Factory::VYR_SO_Hero_Factory> _heroFactory;  ///< carried, not used

  protected:
    void Awake() override {
        if (_targetMap) _targetMap->Clear();
    }
};

}  // namespace VYR::EntryPoints
