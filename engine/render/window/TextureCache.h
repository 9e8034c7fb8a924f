#pragma once
// PNG files as GL textures, each loaded on first use and kept. Row 0 is the
// bottom of the picture, so texture coordinates count from the bottom-left.

#include "engine/render/window/Gl.h"

#include <functional>
#include <map>
#include <string>

namespace Engine::Window {

class TextureCache {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit TextureCache(Warn warn);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The file's texture; plain white for "" and for a file that does not load
    // (warned about once).
    GLuint Get(const std::string& file);

private:
    Warn m_Warn;
    GLuint m_White = 0;
    std::map<std::string, GLuint, std::less<>> m_Textures;
};

// A texture of RGBA bytes, rows from the bottom, filtered linearly and clamped.
GLuint MakeTexture(int width, int height, const unsigned char* rgba);

}  // namespace Engine::Window
