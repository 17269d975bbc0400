// Pays a hero experience for kills (the victim's ExperienceOnDeath) and assists (25) and raises
// its level from the level table. One payout may raise several levels, each with its own
// OnLevelChanged (ability point and stat growth); experience left over at the last level stays
// and later payouts are ignored.
#pragma once

#include <memory>

#include "core/constants/VYR_GameplayConstants.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IAttacker.h"
#include "core/interfaces/IExperienceGainer.h"
#include "core/interfaces/IKillable.h"
#include "core/interfaces/ILevelGainer.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "core/utilities/Saturating.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Experience {

template <class T>
class VYR_Abs_ExperienceGetter_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    /// The level table (the same asset the hero initiator takes MaxLevel from).
    void SetLevelingMatrix(std::shared_ptr<const InGameLevels::VYR_SO_LevelSystem> table) {
        levelingMatrix = std::move(table);
    }

    /// Kill payout: the victim's ExperienceOnDeath.
    void AddExperience(Actor::IKillable* victim) {
        if (victim) Gain(victim->ExperienceOnDeath());
    }
    /// Assist payout: experienceOnAssist (25) whoever the victim.
    void AddSharedExperience(Actor::IKillable*) { Gain(VYR_GameplayConstants::experienceOnAssist); }

  protected:
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        auto& attacker = static_cast<Actor::IAttacker&>(*actor);
        this->Listen(attacker.OnEnemyKill(), [this](Actor::IFighter* v) { AddExperience(v); });
        this->Listen(attacker.OnEnemyKillAssist(),
                     [this](Actor::IKillable* v) { AddSharedExperience(v); });
    }

    /// Runs after the hero initiator has set level 1.
    void Start() override {
        T* actor = this->Actor();
        if (!actor || !HasTable()) return;
        static_cast<IExperienceGainer&>(*actor).SetExperienceToNextLevel(
            levelingMatrix->RequiredExperienceToReachLevel(
                static_cast<ILevelGainer&>(*actor).CurrentLevel()));
    }

  private:
    bool HasTable() const {
        if (levelingMatrix && levelingMatrix->MaxLevel() > 0) return true;
        platform::Log::Warning("experience getter has no level table: experience is not paid");
        return false;
    }

    /// The level cap; also stops a hero whose level somehow passed MaxLevel.
    static bool AtCap(const ILevelGainer& levels) {
        return levels.IsMaxLevel() || levels.CurrentLevel() >= levels.MaxLevel();
    }

    void Gain(std::int32_t amount) {
        T* actor = this->Actor();
        if (!actor || !HasTable()) return;
        auto& levels = static_cast<ILevelGainer&>(*actor);
        auto& xp = static_cast<IExperienceGainer&>(*actor);
        if (AtCap(levels)) return;
        xp.SetExperience(SaturatingAdd(xp.Experience(), amount));
        // Each pass consumes at least one point (every requirement is >= 1), so this ends.
        while (!AtCap(levels) && xp.Experience() >= xp.ExperienceToNextLevel() &&
               xp.ExperienceToNextLevel() > 0) {
            xp.SetExperience(xp.Experience() - xp.ExperienceToNextLevel());
            levels.SetCurrentLevel(levels.CurrentLevel() + 1);
            xp.SetExperienceToNextLevel(
                levelingMatrix->RequiredExperienceToReachLevel(levels.CurrentLevel()));
        }
    }

    std::shared_ptr<const InGameLevels::VYR_SO_LevelSystem> levelingMatrix;
};

}  // namespace VYR::Controllers::Experience
