/*
 * Gives a dying process one call to a registered handler. Failed assertions and caught signals
 * both arrive at RunFatalHandler, and two atomics hold the shared state: the handler and whether
 * the single run has been used up.
 */
#include "platform/log/fatal.h"

#include <atomic>
#include <csignal>

namespace platform {

namespace {
std::atomic<FatalHandler> handler{nullptr};
std::atomic<bool> ran{false};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

const char* SignalName(int signal) {
    switch (signal) {
        case SIGABRT:
            return "SIGABRT";
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "a fatal signal";
    }
}

void OnFatalSignal(int signal) {
    detail::RunFatalHandler(SignalName(signal));
    // The default action ends the process as the signal would have (core dump included).
    std::signal(signal, SIG_DFL);
    // Needs the default action restored first; otherwise the raised signal would come back to this
    // function.
    std::raise(signal);
}
}  // namespace

void SetFatalHandler(FatalHandler h) {
    handler.store(h);
}

void CatchFatalSignals() {
    std::signal(SIGABRT, OnFatalSignal);
    // SIGABRT is already routed at this point, so sanitizer builds keep that one.
    if (kSanitized) return;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
}

namespace detail {
void RunFatalHandler(const char* what) {
    // The exchange sets the flag before the handler starts, so a crash inside the handler does not
    // enter it again.
    if (ran.exchange(true)) return;
    if (FatalHandler h = handler.load()) h(what);
}
}  // namespace detail

}  // namespace platform
