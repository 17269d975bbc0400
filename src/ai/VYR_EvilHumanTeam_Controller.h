// An AI hero's side comes from its scene object's name, overriding the team the initiator
// copied from the player's choice: "AdaeHuman" and "JelinaHuman" are HEAVEN, "AdaeEvil" and
// "JelinaEvil" HELL (checked in that order, a later match winning).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::AI {

/// The side an AI hero object named `name` plays for, if its name says.
std::optional<::Team> TeamFromName(std::string_view name);

class VYR_EvilHumanTeam_Controller final : public platform::Component {
  public:
    /// The hero; the sibling model when unset.
    platform::Ref<Hero::VYR_Hero_Actor> _actorModel;
    /// The name read; the object's own name when empty.
    std::string _actorName;

  protected:
    void Start() override;
};

}  // namespace VYR::Actor::AI
