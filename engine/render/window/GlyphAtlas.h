#pragma once
// Glyphs rasterised by FreeType at the shaping size into texture pages on
// first use, white with the glyph's coverage as alpha, so text draws like any
// image; a full page starts the next.

#include "engine/render/window/Gl.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/text/ShapedText.h"
#include "engine/render/window/TextLayout.h"

namespace Engine::Window {

class GlyphAtlas {
public:
    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph's quad around its pen; no quad for an empty glyph (a space).
    bool Place(const TextShaping::PlacedGlyph& glyph, TexturedQuad& quad);

private:
    static constexpr int PageSize = 1024;

    struct Slot {
        GLuint Texture = 0;
        Vec2 UvMin{0};  // the bitmap's top-left in the page
        Vec2 UvMax{0};
        Vec2 Bearing{0};  // left and top of the bitmap from the pen, at the shaping size
        Vec2 Size{0};
    };

    const Slot& Rasterise(const TextShaping::Face& face, uint32_t glyph);

    std::map<std::pair<const TextShaping::Face*, uint32_t>, Slot> m_Slots;
    std::vector<GLuint> m_Pages;
    int m_X = 0;
    int m_Y = 0;
    int m_RowHeight = 0;
};

}  // namespace Engine::Window
