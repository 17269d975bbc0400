// A unit that only the local player's hero chooses as a target: AI heroes' target deciders pass
// over it (the sparring partner of `vyr play --sparring`, which the player's AI allies leave to
// the player). A marker: it has nothing to implement.
#pragma once

namespace VYR::Actor {

class IPlayerOnlyTarget {
  public:
    virtual ~IPlayerOnlyTarget() = default;
};

}  // namespace VYR::Actor
