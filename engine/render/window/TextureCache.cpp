/*
 * Decodes pictures into GL textures and remembers the result for each file name, so a name is
 * decoded once however often it is asked for. A file that fails to load is remembered as the
 * shared white texture. Construction, Get and destruction all call GL, so each needs a current
 * context.
 */
#include "engine/render/window/TextureCache.h"

#include <stb_image.h>

#include <array>

namespace Engine::Window {

GLuint MakeTexture(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureCache::TextureCache(Warn warn) : m_Warn(std::move(warn)) {
    constexpr std::array<unsigned char, 4> white{255, 255, 255, 255};
    m_White = MakeTexture(1, 1, white.data());
}

TextureCache::~TextureCache() {
    // Failed files share m_White, so they are skipped here and it is deleted once, below.
    for (const auto& [file, texture] : m_Textures)
        if (texture != m_White) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &m_White);
}

GLuint TextureCache::Get(const std::string& file) {
    if (file.empty()) return m_White;
    if (const auto found = m_Textures.find(file); found != m_Textures.end()) return found->second;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_set_flip_vertically_on_load(1);
    // The final 4 forces four channels whatever the file holds, matching the GL_RGBA that
    // MakeTexture uploads.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    GLuint texture = m_White;
    if (pixels) {
        texture = MakeTexture(width, height, pixels);
        stbi_image_free(pixels);
    } else {
        m_Warn("cannot load " + file + ": " + stbi_failure_reason());
    }
    m_Textures.emplace(file, texture);
    return texture;
}

}  // namespace Engine::Window
