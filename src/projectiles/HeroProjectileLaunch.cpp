/*
 * Logs a launcher's first failure as an error and drops later ones, so repeated attacks cannot
 * flood the log.
 */
#include "projectiles/HeroProjectileLaunch.h"

#include "platform/log/log.h"

namespace VYR::Controllers::Attack::Projectile {

void HeroProjectileLaunch::Report(std::string_view who, const std::string& problem) {
    if (_reported) return;
    _reported = true;
    platform::Log::Error("auto-attack of \"" + std::string(who) + "\" " + problem);
}

}  // namespace VYR::Controllers::Attack::Projectile
