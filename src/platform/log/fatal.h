// The last word of a process that is going down: a failed assertion (debug and sanitizer builds)
// or a fatal signal (a crash; in builds without a sanitizer, which reports crashes itself) calls
// the fatal handler once before the process ends, so a game can save what would be lost (the
// input taped so far, as a replay of the match up to the crash).
//
// The handler runs in a process that is already broken, possibly inside a signal handler: it
// does its best with what it has and must not count on returning.
#pragma once

namespace platform {

/// Called once with what went wrong ("assertion failed", "SIGSEGV" ...); null clears it.
using FatalHandler = void (*)(const char* what);
void SetFatalHandler(FatalHandler handler);

/// Routes fatal signals (SIGABRT always; SIGSEGV, SIGBUS, SIGFPE, SIGILL where no sanitizer owns
/// them) through the fatal handler, then lets each end the process as it would have.
void CatchFatalSignals();

namespace detail {
/// Runs the handler if it has not run yet.
void RunFatalHandler(const char* what);
}  // namespace detail

}  // namespace platform
