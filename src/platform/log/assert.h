// Programmer errors: VYR_ASSERT(condition, message).
//
// A caller mistake (a null argument a function cannot work without, a component missing the
// sibling it requires, a lifecycle call at the wrong time) is not a game situation to report and
// survive: in debug and sanitizer builds a failed assertion prints the message with file:line and
// aborts, so the fault shows where it happens. Release builds log the message as an error and go
// on. The macro yields the condition, so the caller keeps its guard for release builds:
//
//   if (!VYR_ASSERT(target, "ApplyDamage needs a target")) return;
//
// Data problems are not programmer errors: they are reported with their file and field
// (JsonReader) and never assert. Guards the game defines (a dead target, an empty list, an
// optional component missing at run time) are plain early returns.
#pragma once

#include <string_view>

namespace platform::detail {
/// Prints and aborts (debug, sanitizer builds) or logs an error (release).
void AssertFailed(const char* condition, std::string_view message, const char* file, int line);
}  // namespace platform::detail

#define VYR_ASSERT(condition, message) \
    (static_cast<bool>(condition)      \
         ? true                        \
         : (::platform::detail::AssertFailed(#condition, (message), __FILE__, __LINE__), false))
