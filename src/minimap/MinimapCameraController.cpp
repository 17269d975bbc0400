/*
 * Sets the minimap camera's rotation once at start; without loading data, or for a team other than
 * HEAVEN, it takes HELL's orientation.
 */
#include "minimap/MinimapCameraController.h"

#include "minimap/EulerRotation.h"
#include "platform/scene/transform.h"

namespace VYR::MOBAGame::Minimap {

void MinimapCameraController::Start() {
    const bool heaven = loadingData && loadingData->SelectedTeam == ::Team::HEAVEN;
    transform().SetRotation(EulerRotation(heaven ? kHeavenOrientation : kHellOrientation));
}

}  // namespace VYR::MOBAGame::Minimap
