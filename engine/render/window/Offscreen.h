#pragma once
// A framebuffer of its own for drawing offscreen (colour and depth), freed
// on leaving scope.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/window/Gl.h"

namespace Engine::Window {

class Offscreen {
public:
    explicit Offscreen(glm::ivec2 size);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool Complete() const { return m_Complete; }
    GLuint Framebuffer() const { return m_Framebuffer; }
    glm::ivec2 Size() const { return m_Size; }

private:
    GLuint m_Framebuffer = 0;
    std::array<GLuint, 2> m_Buffers{};
    glm::ivec2 m_Size;
    bool m_Complete = false;
};

}  // namespace Engine::Window
