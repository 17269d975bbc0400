/*
 * Compiles a vertex and a fragment shader and links them into one program, returning its GL name,
 * or 0 after deleting whatever was created on the way. Compile hands the driver's log to
 * BuildProgram, which puts the program's name and the failing stage in front, so the caller's
 * error string is written only on failure. A GL context must be current.
 */
#include "platform/window/gl_shader.h"

#include <vector>

namespace platform {

namespace {
std::string ShaderLog(GLuint shader) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so a reported length of 0 still gives a valid, empty C string.
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return s;
    error = ShaderLog(s);
    glDeleteShader(s);
    return 0;
}
}  // namespace

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                    std::string& error) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return 0;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only flags it; GL frees it once the program that holds it is
    // gone.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(static_cast<std::size_t>(len > 1 ? len : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(buf.size()), nullptr, buf.data());
    error = std::string(name) + " link: " + buf.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace platform
