#include "hud/panels/score/GoldUIComponent.h"

#include <string>

#include "core/interfaces/IGoldUser.h"
#include "hud/texts/HudTexts.h"

namespace VYR::Hud {

void GoldUIComponent::OnEnable() {
    _heroLoaded.Follow(loadingData, [this] { Bind(); });
}

void GoldUIComponent::OnDisable() {
    _heroLoaded.Reset();
    _goldUpdate = platform::Subscription();
}

void GoldUIComponent::Bind() {
    platform::GameObject* hero = loadingData->LocalPlayer();
    IGoldUser* gold = hero ? hero->GetComponentInChildren<IGoldUser>() : nullptr;
    // The amount held at the bind shows at once (the starting gold is given before any update).
    if (gold) WriteText(goldValueDisplay, std::to_string(gold->CurrentGold()));
    _goldUpdate = gold ? gold->OnGoldUpdate().Subscribe([this](std::int32_t amount) {
        WriteText(goldValueDisplay, std::to_string(amount));
    })
                       : platform::Subscription();
}

}  // namespace VYR::Hud
