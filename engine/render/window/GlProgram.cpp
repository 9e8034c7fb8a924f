/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles both stages, links them and throws with the driver's log on failure. Each Set overload
 * resolves the name through Location and makes the matching glUniform call, which writes to the
 * program in use, so this one must be in use first.
 */
#include "engine/render/window/GlProgram.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace Engine::Window {
namespace {

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated even when the driver reports a length of
        // 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        // The handle is a plain number that nothing else would release once the exception leaves.
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // Attached shaders are only marked for deletion and go away with the program, so m_Program is
    // all there is left to own.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(m_Program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(m_Program, length, nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(m_Program);
        throw std::runtime_error(std::string("shaders do not link: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Program);
}

// GLM stores matrices by column, as GL expects, hence no transposing.
void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

// Sampler uniforms are set through this overload too, with the texture unit's index as the value.
void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

}  // namespace Engine::Window
