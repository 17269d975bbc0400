// Identity of a unit.
#pragma once

#include <string>

#include "core/types/Enums.h"

namespace VYR::Actor {

class IToken {
  public:
    virtual ~IToken() = default;

    /// Portrait: sprite asset name. Silent.
    virtual const std::string& Icon() const = 0;
    virtual void SetIcon(std::string icon) = 0;
    /// Display name. Silent.
    virtual const std::string& ActorName() const = 0;
    virtual void SetActorName(std::string actorName) = 0;
    /// Side of the unit. Silent.
    virtual ::Team Team() const = 0;
    virtual void SetTeam(::Team team) = 0;
    /// Kind of unit. Silent.
    virtual VYR_ETargetDescription TargetDescription() const = 0;
    virtual void SetTargetDescription(VYR_ETargetDescription description) = 0;
};

}  // namespace VYR::Actor
