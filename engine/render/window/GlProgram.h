#pragma once
// A linked pair of GLSL shaders and its uniforms by name.

#include "engine/render/window/Gl.h"

#include <string>

#include "engine/core/Math.h"

namespace Engine::Window {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a shader is bad.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_Program); }
    // The program must be in use.
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(m_Program, name); }

    GLuint m_Program = 0;
};

}  // namespace Engine::Window
