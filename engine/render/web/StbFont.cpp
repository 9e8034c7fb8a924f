/*
 * Bakes a TrueType face into one texture at a fixed size and answers all other sizes by scaling.
 * The constructor does the reading, packing and upload; afterwards Advance and Glyph look up the
 * same table through Index, so measured and drawn text agree. The destructor deletes the texture
 * and so needs the GL context still alive.
 */
#include "engine/render/web/StbFont.h"

#include <stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/render/window/TextureCache.h"

namespace Engine::Web {

using Window::MakeTexture;

// Entry i belongs to code point First + i, the order in which the packer fills it.
struct Font::Baked {
    std::array<stbtt_packedchar, Count> Glyphs{};
};

Font::Font(const std::string& file) : m_Baked(std::make_unique<Baked>()) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // A file that cannot be opened gives no bytes, so it ends here just as an empty one does.
    if (data.empty()) throw std::runtime_error("cannot read the font " + file);

    std::vector<unsigned char> coverage(AtlasSize * AtlasSize);
    stbtt_pack_context pack;
    bool baked = stbtt_PackBegin(&pack, coverage.data(), AtlasSize, AtlasSize, 0, 1, nullptr) != 0;
    if (baked) {
        // Glyphs are rasterized at twice the width and height for smoother edges when scaled or
        // placed between pixels; stb still gives quads and advances in BakedSize units.
        stbtt_PackSetOversampling(&pack, 2, 2);
        baked = stbtt_PackFontRange(&pack, data.data(), 0, BakedSize, First, Count,
                                    m_Baked->Glyphs.data()) != 0;
        stbtt_PackEnd(&pack);
    }
    // A constructor that throws gets no destructor call, so the texture is made only after the
    // last throw here.
    if (!baked) throw std::runtime_error("cannot bake the font " + file);
    stbtt_GetScaledFontVMetrics(data.data(), 0, BakedSize, &m_Ascent, &m_Descent, &m_LineGap);

    // White with the glyphs' coverage as alpha, so text draws like any image.
    std::vector<unsigned char> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    m_Texture = MakeTexture(AtlasSize, AtlasSize, rgba.data());
}

Font::~Font() {
    glDeleteTextures(1, &m_Texture);
}

std::size_t Font::Index(uint32_t codePoint) const {
    // 'A' (65) gives 33; 287 lies past the range and gives the place of '?', 63 - 32 = 31. A
    // control character such as a line break becomes '?' too.
    return codePoint >= First && codePoint < First + Count ? codePoint - First : '?' - First;
}

float Font::Advance(uint32_t codePoint, float size) const {
    return m_Baked->Glyphs[Index(codePoint)].xadvance * size / BakedSize;
}

GlyphQuad Font::Glyph(uint32_t codePoint, Vec2 pen, float size) const {
    // Starting from zero makes the quad relative to the pen, so it can be scaled before the pen is
    // added. At size 24 the scale is 0.5: a quad from y0 = -36 to y1 = 0 reaches from the pen up
    // to 18 above it.
    float x = 0;
    float y = 0;
    stbtt_aligned_quad quad;
    stbtt_GetPackedQuad(m_Baked->Glyphs.data(), AtlasSize, AtlasSize,
                        static_cast<int>(Index(codePoint)), &x, &y, &quad, 0);
    // The atlas's rows run downwards from texture row 0, as its quads' y do; the page's y runs up.
    const float scale = size / BakedSize;
    return {pen + Vec2(quad.x0, -quad.y1) * scale,
            pen + Vec2(quad.x1, -quad.y0) * scale,
            {quad.s0, quad.t1},
            {quad.s1, quad.t0}};
}

}  // namespace Engine::Web
