// The match's end: the game manager watches both nexuses and raises gameEnded once, when the
// first nexus falls, with the winning team (the side whose nexus still stands) and the match
// time in seconds at that death. Deaths are collected until the end of the frame they happen
// in: when both nexuses fall within one frame, the match is a draw (winner NEUTRAL).
//
// It lives on the match scene's "GameManager" object; the windowed play scene shows its result
// and `vyr simulate` stops at it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/interfaces/ITargettable.h"
#include "core/types/Enums.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace VYR::Content {

class GameManager : public platform::Component {
  public:
    static constexpr const char* kObjectName = "GameManager";

    /// The manager of `world`'s match, or null.
    static GameManager* Of(const platform::World& world);

    /// (winner, match seconds); NEUTRAL is a draw. Raised once per match.
    platform::Event<::Team, double> gameEnded;

    /// The two sides' lane registries; each side's nexus is followed from the first frame it is
    /// stored there.
    std::array<std::shared_ptr<const Maps::VYR_SO_Lane_Map>, 2> laneMaps;
    /// Shown when the game ends, before gameEnded is raised (the play scene's game-over
    /// screen; none in headless runs).
    platform::Ref<platform::GameObject> gameOverCanvas;

    bool HasEnded() const { return _ended; }
    ::Team Winner() const { return _winner; }
    double EndTime() const { return _endTime; }

  protected:
    void LateUpdate() override;

  private:
    /// Follows `nexus`'s death (its team loses).
    void Watch(Actor::ITargettable& nexus);

    std::vector<::Team> _fallen;
    std::array<platform::Subscription, 2> _watches;
    std::array<bool, 2> _watching{false, false};
    bool _ended = false;
    ::Team _winner = ::Team::NEUTRAL;
    double _endTime = 0.0;
};

}  // namespace VYR::Content
