#pragma once

#include "app/Gl.h"

#include <glm/glm.hpp>

#include <string>

namespace Frontend {

// A linked shader program. Sources are GLSL without a version line, limited to what both GLSL 330
// core and GLSL ES 300 have; the platform's GlContext puts the right version in front.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource); // throws with the compiler log
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program); }
    GLint Location(const char* name) const { return glGetUniformLocation(program, name); }
    void Set(GLint loc, const glm::mat4& m) const;
    void Set(GLint loc, const glm::mat3& m) const;
    void Set(GLint loc, const glm::vec4& v) const;
    void Set(GLint loc, const glm::vec3& v) const;
    void Set(GLint loc, float f) const;
    void Set(GLint loc, int i) const;

private:
    GLuint program = 0;
};

} // namespace Frontend
