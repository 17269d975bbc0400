/*
 * Compares each level or gold value an event reports with the last one kept, and plays a sound
 * only on a rise.
 */
#include "frontend/audio/HeroProgressAudio.h"

#include "core/interfaces/Interfaces.h"

namespace VYR::Frontend {

using namespace VYR::Actor;

void HeroProgressAudio::OnEnable() {
    auto* levels = gameObject().GetComponent<ILevelGainer>();
    auto* gold = gameObject().GetComponent<IGoldUser>();
    if (levels) {
        // Starting from the current level keeps the first event from being measured against 0.
        _level = levels->CurrentLevel();
        Listen(levels->OnLevelChanged(), [this](std::int32_t level) {
            if (level > _level && sounds) sounds->PlayLevelUpSfx(world(), transform().Position());
            _level = level;
        });
    }
    if (gold) {
        _gold = gold->CurrentGold();
        Listen(gold->OnGoldUpdate(), [this](std::int32_t value) {
            if (value > _gold && sounds) sounds->PlayGoldEarnedSfx(world(), transform().Position());
            // Falls are stored too: after 500 to 300, a rise to 350 is heard.
            _gold = value;
        });
    }
}

}  // namespace VYR::Frontend
