/*
 * Translates a lane setting into a tower lane; an unlisted value gives nullopt, on which
 * AILaneAssigner leaves the hero's lane as it was.
 */
#include "ai/VYR_AI_LaneAssigner_Controller.h"

namespace VYR::Actor::AI {

std::optional<Tower::TowerLane> TowerLaneOf(AILane lane) {
    switch (lane) {
        case AILane::Top:
            return Tower::TowerLane::Top;
        case AILane::Mid:
            return Tower::TowerLane::Mid;
        case AILane::Bot:
            return Tower::TowerLane::Bot;
    }
    return std::nullopt;
}

}  // namespace VYR::Actor::AI
