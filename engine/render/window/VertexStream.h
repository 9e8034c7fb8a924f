#pragma once
// A vertex array whose buffer is refilled for every draw: particles, lines, UI.

#include "engine/render/window/Gl.h"

#include <initializer_list>
#include <vector>

namespace Engine::Window {

// One float attribute of a vertex: how many floats and where they start.
struct Attribute {
    GLint Components = 0;
    std::size_t Offset = 0;  // bytes
};

class VertexStream {
public:
    // Attributes take locations 0, 1, ... in order.
    VertexStream(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    template <class Vertex>
    void Draw(GLenum mode, const std::vector<Vertex>& vertices) {
        Draw(mode, vertices.data(), vertices.size());
    }

private:
    void Draw(GLenum mode, const void* data, std::size_t count);

    std::size_t m_Stride;
    GLuint m_Array = 0;
    GLuint m_Buffer = 0;
};

}  // namespace Engine::Window
