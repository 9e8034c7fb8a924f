/*
 * Draws a frame into a framebuffer made for the occasion and turns its pixels into an RGB PNG.
 * SaveFramePng checks the size, lets draw fill the framebuffer, then reads, packs and writes the
 * pixels in the same call. The GL context must be current throughout, and draw must leave its
 * target bound, since the read-back takes whatever framebuffer is bound. Failures leave as
 * exceptions, and the GL objects are freed on the way out.
 */
#include "engine/render/window/PngCapture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace Engine::Window {
namespace {

// A framebuffer of its own for drawing offscreen, freed on leaving scope.
class Offscreen {
public:
    explicit Offscreen(glm::ivec2 size) {
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(2, m_Buffers.data());
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  m_Buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_Buffers[1]);
        // Asked while the framebuffer is still bound. The answer is kept so that the caller can
        // throw after construction, when the destructor is sure to run.
        m_Complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~Offscreen() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, m_Buffers.data());
        glDeleteFramebuffers(1, &m_Framebuffer);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool Complete() const { return m_Complete; }
    GLuint Framebuffer() const { return m_Framebuffer; }

private:
    GLuint m_Framebuffer = 0;
    std::array<GLuint, 2> m_Buffers{};
    bool m_Complete = false;
};

}  // namespace

void SaveFramePng(const Frame& frame, const std::filesystem::path& file,
                  const std::function<void(GLuint target)>& draw) {
    const glm::ivec2 size(frame.ScreenSize);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Checked before any GL object is made, as a renderbuffer above the limit gets no storage.
    if (size.x <= 0 || size.y <= 0 || size.x > largest || size.y > largest)
        throw std::runtime_error(file.string() + ": cannot draw a screenshot of " +
                                 std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels");
    const Offscreen target(size);
    if (!target.Complete())
        throw std::runtime_error(file.string() + ": no offscreen framebuffer for the screenshot");
    draw(target.Framebuffer());

    // Widened first so that the products below are not computed in int.
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    // RGBA is the one format every GL reads back; the picture keeps RGB.
    std::vector<unsigned char> pixels(width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Packs in place: pixel 2 moves from bytes 8-10 to bytes 6-8. The loop must run forwards, so
    // that no write reaches a pixel still to be moved.
    for (std::size_t i = 0; i < width * height; ++i) std::copy_n(&pixels[i * 4], 3, &pixels[i * 3]);
    // GL reads rows from the bottom; PNG rows run from the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, pixels.data(), size.x * 3))
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace Engine::Window
