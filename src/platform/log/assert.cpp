/*
 * Reports a failed assertion, as a logged error when NDEBUG is defined and otherwise by ending the
 * process.
 */
#include "platform/log/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/fatal.h"
#include "platform/log/log.h"

namespace platform::detail {

void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    const std::string text = std::string(file) + ":" + std::to_string(line) + ": " +
                             std::string(message) + " (failed: " + condition + ")";
#ifdef NDEBUG
    Log::Error(text);
#else
    std::fprintf(stderr, "assertion failed: %s\n", text.c_str());
    std::fflush(stderr);
    // Runs before abort, so the handler receives this text; a later SIGABRT cannot call it again.
    RunFatalHandler("assertion failed");
    std::abort();
#endif
}

}  // namespace platform::detail
