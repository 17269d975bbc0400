#include "factories/hero/hero_stand_ins.h"

#include "platform/scene/transform.h"

namespace VYR::Actor::Hero::StandIns {

void TeleportCharacter(VYR_Hero_Actor& hero, const glm::vec3& position) {
    // STAND-IN: the navigation controller warps the agent instead.
    hero.transform().SetPosition(position);
}

void InitializeCamera(VYR_Hero_Actor& /*hero*/, ::Team /*team*/) {
    // STAND-IN: the camera rig's focus and InitializeCamera(team) go here.
}

}  // namespace VYR::Actor::Hero::StandIns
