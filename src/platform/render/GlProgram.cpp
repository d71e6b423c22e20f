/*
 * Compiles a vertex and a fragment stage from source text and links them into a program the caller
 * then owns. At the first step that fails, the shaders and program made so far are deleted, so a
 * failed build leaves no GL objects behind.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

namespace Platform {

namespace {

unsigned Compile(GLenum kind, const char* defines, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(kind);
    // GLSL wants #version ahead of any other code, so it leads the parts; the null length array
    // makes GL read each part up to its terminating zero.
    const char* parts[] = {"#version 330 core\n", defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("a shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned GlProgram::Link(const char* defines, const char* vertex, const char* fragment,
                         std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, defines, vertex, error);
    if (vs == 0)
        return 0;
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, defines, fragment, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return 0;
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program no longer needs them: attached shaders are only marked here, and go when
    // the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("a shader program does not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace Platform
