#pragma once
// One TrueType face baked into a texture for the Latin-1 range, drawn at any
// size by scaling. Code points outside the range draw as '?'.

#include "engine/render/window/Gl.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/window/TextLayout.h"

namespace Engine::Web {

using Window::GlyphQuad;

// Whether the page's text renderer draws a character (Latin-1); others show as '?'.
inline bool DrawsCodePoint(uint32_t codePoint) {
    return codePoint == '\n' || (codePoint >= 32 && codePoint < 256);
}

class Font {
public:
    // Throws std::runtime_error naming the file when it cannot be read or baked.
    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    GLuint Texture() const { return m_Texture; }
    // At a size in pixels: the pen's advance, and the line's extent above and below the baseline.
    float Advance(uint32_t codePoint, float size) const;
    float Ascent(float size) const { return m_Ascent * size / BakedSize; }
    float Descent(float size) const { return m_Descent * size / BakedSize; }  // negative
    float LineHeight(float size) const {
        return (m_Ascent - m_Descent + m_LineGap) * size / BakedSize;
    }
    GlyphQuad Glyph(uint32_t codePoint, Vec2 pen, float size) const;

private:
    static constexpr float BakedSize = 48;
    static constexpr int AtlasSize = 1024;
    static constexpr uint32_t First = 32;
    static constexpr uint32_t Count = 224;

    struct Baked;  // the glyphs' places in the atlas

    std::size_t Index(uint32_t codePoint) const;

    std::unique_ptr<Baked> m_Baked;
    GLuint m_Texture = 0;
    float m_Ascent = 0;
    float m_Descent = 0;
    float m_LineGap = 0;
};

}  // namespace Engine::Web
