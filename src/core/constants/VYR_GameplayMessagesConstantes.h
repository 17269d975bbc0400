// Fixed numbers of the in-match messages.
#pragma once

#include <cstdint>

namespace VYR {

struct VYR_GameplayMessagesConstantes {
    /// Seconds a death announcement stays up.
    static constexpr std::int32_t DeathAnouncementDuration = 5;
};

}  // namespace VYR
