/*
 * Polls the preference instead of listening for changes; children after the first are left alone,
 * and without children nothing is read.
 */
#include "frontend/settings/VYR_FetchPlayerPref.h"

#include "core/settings/PlayerPreferences.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_FetchPlayerPref::Update() {
    const auto& children = transform().Children();
    if (children.empty()) return;
    children.front()->gameObject().SetActive(
        PlayerPreferences::Read(world(), gameObject().Name()) == 1);
}

}  // namespace VYR::Frontend
