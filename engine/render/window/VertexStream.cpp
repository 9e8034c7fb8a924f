/*
 * Pairs one vertex array with one buffer: the constructor records the attribute layout once, and
 * each non-empty Draw uploads its vertices and draws them all.
 */
#include "engine/render/window/VertexStream.h"

#include <cstdint>

namespace Engine::Window {

VertexStream::VertexStream(std::size_t stride, std::initializer_list<Attribute> attributes)
    : m_Stride(stride) {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_Array);
    // glVertexAttribPointer captures the buffer bound at the time of the call, so this must come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, attribute.Components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(attribute.Offset)));
        ++location;
    }
    glBindVertexArray(0);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &m_Buffer);
    glDeleteVertexArrays(1, &m_Array);
}

void VertexStream::Draw(GLenum mode, const void* data, std::size_t count) {
    if (count == 0) return;
    glBindVertexArray(m_Array);
    // The array buffer binding is not part of the vertex array's state, so it has to be set again
    // before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * m_Stride), data, GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace Engine::Window
