// Compiling and linking GLSL programs.
#pragma once

#include <string>

#include "platform/window/gl_api.h"

namespace platform {

/// Links a program from vertex and fragment sources; 0 with the compiler's log in `error`.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                    std::string& error);

}  // namespace platform
