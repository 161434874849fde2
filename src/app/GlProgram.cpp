/*
 * Builds a shader program from two sources and sets its uniforms. The constructor compiles each
 * stage, links them and throws with the driver's log on failure, so an object that exists holds a
 * linked program.
 */
#include "app/GlProgram.h"

#include "app/Platform.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <vector>

namespace Frontend {

namespace {

// Passes the platform's preamble and the source as two strings, which GL compiles as one text. The
// caller owns the returned shader; on failure it is deleted here before the throw.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    const char* parts[] = {Platform::GlContext().shaderPreamble, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One byte more than reported keeps the text terminated, even when the length is 0.
        std::vector<char> log(std::size_t(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log.data());
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is held only by a local handle, so it would leak if the fragment stage
        // threw.
        glDeleteShader(vs);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL keeps them until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(std::size_t(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is freed here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

// The Set overloads write to the program currently in use, so call Use first. A location of -1 is
// silently ignored by GL.
void GlProgram::Set(GLint loc, const glm::mat4& m) const {
    glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(GLint loc, const glm::mat3& m) const {
    glUniformMatrix3fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(GLint loc, const glm::vec4& v) const {
    glUniform4fv(loc, 1, glm::value_ptr(v));
}
void GlProgram::Set(GLint loc, const glm::vec3& v) const {
    glUniform3fv(loc, 1, glm::value_ptr(v));
}
void GlProgram::Set(GLint loc, float f) const {
    glUniform1f(loc, f);
}
void GlProgram::Set(GLint loc, int i) const {
    glUniform1i(loc, i);
}

} // namespace Frontend
