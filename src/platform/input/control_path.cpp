/*
 * Checks control paths character by character and lower-cases them, so that spellings differing
 * only in case give one lookup key. The builders at the end only join strings; a bad name shows up
 * when the result is validated.
 */
#include "platform/input/control_path.h"

namespace platform {

namespace {
bool IsLayoutChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsControlChar(char c) {
    return IsLayoutChar(c) || c == '-' || c == '.' || c == '/';
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool IsValidControlPath(std::string_view path) {
    if (path.size() < 4 || path.front() != '<') return false;
    const std::size_t close = path.find('>');
    // A closing bracket at index 1 means an empty device name, as in "<>/w".
    if (close == std::string_view::npos || close < 2) return false;
    for (std::size_t i = 1; i < close; ++i)
        if (!IsLayoutChar(path[i])) return false;
    if (close + 1 >= path.size() || path[close + 1] != '/') return false;
    // For "<Gamepad>/dpad/up" the bracket is at 8, so the control part starts at 10 and is
    // "dpad/up". Inner slashes are accepted, a leading or trailing one is not.
    const std::string_view control = path.substr(close + 2);
    if (control.empty() || control.front() == '/' || control.back() == '/') return false;
    for (char c : control)
        if (!IsControlChar(c)) return false;
    return true;
}

bool CanonicalControlPath(std::string_view path, std::string& out) {
    if (!IsValidControlPath(path)) return false;
    out.resize(path.size());  // reuses the caller's capacity: no allocation in steady state
    for (std::size_t i = 0; i < path.size(); ++i) out[i] = Lower(path[i]);
    return true;
}

namespace control_paths {
std::string Keyboard(std::string_view key) {
    return "<Keyboard>/" + std::string(key);
}
std::string VirtualStick(std::string_view name) {
    return "<VirtualStick>/" + std::string(name);
}
std::string VirtualButton(std::string_view name) {
    return "<VirtualButton>/" + std::string(name);
}
}  // namespace control_paths

}  // namespace platform
