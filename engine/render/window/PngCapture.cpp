/*
 * Checks the frame's size against the GL limit, lets the caller draw into a temporary framebuffer,
 * then packs the pixels to RGB and writes them out. The framebuffer is released on every way out,
 * exceptions included.
 */
#include "engine/render/window/PngCapture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/window/Offscreen.h"

namespace Engine::Window {

void SaveFramePng(const Frame& frame, const std::filesystem::path& file,
                  const std::function<void(GLuint target)>& draw) {
    const glm::ivec2 size(frame.ScreenSize);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.x <= 0 || size.y <= 0 || size.x > largest || size.y > largest)
        throw std::runtime_error(file.string() + ": cannot draw a screenshot of " +
                                 std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels");
    const Offscreen target(size);
    if (!target.Complete())
        throw std::runtime_error(file.string() + ": no offscreen framebuffer for the screenshot");
    // The read-back below takes whatever framebuffer is bound, so draw has to leave its target
    // bound.
    draw(target.Framebuffer());

    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    // RGBA is the one format every GL reads back; the picture keeps RGB.
    std::vector<unsigned char> pixels(width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Packs in place from the front: pixel 1 moves from bytes 4-6 to 3-5. The write position never
    // passes the read position, so no unread pixel is lost.
    for (std::size_t i = 0; i < width * height; ++i) std::copy_n(&pixels[i * 4], 3, &pixels[i * 3]);
    // GL reads rows from the bottom; PNG rows run from the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, pixels.data(), size.x * 3))
        throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace Engine::Window
