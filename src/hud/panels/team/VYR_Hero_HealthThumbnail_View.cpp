/*
 * Copies a hero's health into lists shared by slot index. Start stores the first values, and the
 * two listeners set up in OnEnable then keep them current. Both paths get the place to write from
 * Slot, which logs and returns null when the index does not fit.
 */
#include "hud/panels/team/VYR_Hero_HealthThumbnail_View.h"

#include "core/interfaces/ITargettable.h"
#include "platform/log/log.h"

namespace VYR::Hud {

void VYR_Hero_HealthThumbnail_View::Start() {
    const auto* hero = GetComponent<Actor::ITargettable>();
    if (!hero || !_teamMemberData) return;
    if (std::int32_t* hp = Slot(_teamMemberData->_heroCurrentHealth)) *hp = hero->HitPoint();
    if (std::int32_t* max = Slot(_teamMemberData->_heroMaxHealth)) *max = hero->MaxHitPoint();
}

void VYR_Hero_HealthThumbnail_View::OnEnable() {
    // The data may be given after the view is added: the listeners read it when called.
    auto* hero = GetComponent<Actor::ITargettable>();
    if (!hero) return;
    // The events carry a change, not the value: the slot reads the hero's numbers.
    Listen(hero->OnHealthChanged(), [this, hero](std::int32_t) {
        // IsTheAlly has to be asked first: it also checks that `_teamMemberData` is set, which the
        // Slot call dereferences.
        if (std::int32_t* slot = IsTheAlly() ? Slot(_teamMemberData->_heroCurrentHealth) : nullptr)
            *slot = hero->HitPoint();
    });
    Listen(hero->OnMaxHealthChanged(), [this, hero](std::int32_t) {
        if (std::int32_t* slot = IsTheAlly() ? Slot(_teamMemberData->_heroMaxHealth) : nullptr)
            *slot = hero->MaxHitPoint();
    });
}

bool VYR_Hero_HealthThumbnail_View::IsTheAlly() const {
    const auto* hero = GetComponent<Actor::ITargettable>();
    // The name test accepts a match anywhere in the object's name, so a prefix or suffix around
    // `_allyName` does no harm.
    return hero && _teamMemberData && _loadingData && hero->Team() == _loadingData->SelectedTeam &&
           gameObject().Name().find(_allyName) != std::string::npos;
}

// The pointer leads into the vector's own storage and is valid only until the list is resized, so
// callers write through it at once and do not keep it.
std::int32_t* VYR_Hero_HealthThumbnail_View::Slot(std::vector<std::int32_t>& list) const {
    if (_allyIndex >= 0 && static_cast<std::size_t>(_allyIndex) < list.size())
        return &list[static_cast<std::size_t>(_allyIndex)];
    platform::Log::Error(gameObject().Name() + ": ally slot " + std::to_string(_allyIndex) +
                         " is past the team-member data's " + std::to_string(list.size()) +
                         " slots");
    return nullptr;
}

}  // namespace VYR::Hud
