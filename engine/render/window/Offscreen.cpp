/*
 * Builds a framebuffer from an RGBA8 colour and a 24-bit depth renderbuffer and frees all three in
 * the destructor. Construction leaves it bound; destruction binds the default framebuffer again.
 */
#include "engine/render/window/Offscreen.h"

namespace Engine::Window {

Offscreen::Offscreen(glm::ivec2 size) : m_Size(size) {
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(2, m_Buffers.data());
    glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Buffers[1]);
    // An incomplete framebuffer does not throw here; the caller has to ask Complete before
    // drawing.
    m_Complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Offscreen::~Offscreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, m_Buffers.data());
    glDeleteFramebuffers(1, &m_Framebuffer);
}

}  // namespace Engine::Window
