/*
 * Writes to stderr through stdio, either text by its length or a printf-style format, and tells
 * whether stderr is a terminal.
 */
#include "errors.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

namespace vyr_app {

void WriteErrorText(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void WriteErrorFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

bool ErrorStreamIsTerminal() {
    return isatty(fileno(stderr)) != 0;
}

}  // namespace vyr_app
