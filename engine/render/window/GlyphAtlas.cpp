/*
 * Turns shaped glyphs into textured quads. Place asks Rasterise for a glyph's slot; Rasterise
 * renders it through FreeType on the first request, packs it left to right in rows on the newest
 * page and remembers where it went. Later requests for the same face and glyph are answered from
 * that record. The GL context has to be current for both, and for the destructor.
 */
#include "engine/render/window/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/window/TextureCache.h"

namespace Engine::Window {
namespace {

// Leaves a clear texel between neighbours, so filtering at one glyph's edge does not pick up the
// next glyph.
constexpr int Padding = 1;

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (!m_Pages.empty()) glDeleteTextures(static_cast<GLsizei>(m_Pages.size()), m_Pages.data());
}

bool GlyphAtlas::Place(const TextShaping::PlacedGlyph& glyph, TexturedQuad& quad) {
    const Slot& slot = Rasterise(*glyph.From, glyph.Glyph);
    if (slot.Size.x <= 0 || slot.Size.y <= 0) return false;
    const Vec2 topLeft = glyph.Pen + Vec2(slot.Bearing.x, slot.Bearing.y) * glyph.Scale;
    quad.Texture = slot.Texture;
    // Screen y runs up while bitmap rows run down, so the lower corner takes UvMax.y. With the pen
    // at y 100, Bearing.y 12, height 15 and scale 1, the quad spans y 97 to 112.
    quad.Place = {{topLeft.x, topLeft.y - slot.Size.y * glyph.Scale},
                  {topLeft.x + slot.Size.x * glyph.Scale, topLeft.y},
                  {slot.UvMin.x, slot.UvMax.y},
                  {slot.UvMax.x, slot.UvMin.y}};
    quad.Colour = glyph.Tint;
    return true;
}

const GlyphAtlas::Slot& GlyphAtlas::Rasterise(const TextShaping::Face& face, uint32_t glyph) {
    const std::pair<const TextShaping::Face*, uint32_t> key{&face, glyph};
    if (auto it = m_Slots.find(key); it != m_Slots.end()) return it->second;
    // Entered before rendering, so a glyph that fails, is empty or is too big for a page stays
    // cached with zero Size and is not tried again.
    Slot& slot = m_Slots[key];
    if (FT_Load_Glyph(face.Ft, glyph, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face.Ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return slot;
    const FT_GlyphSlot rendered = face.Ft->glyph;
    const FT_Bitmap& bitmap = rendered->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0 || width + Padding > PageSize || height + Padding > PageSize)
        return slot;

    // A glyph 20 wide at m_X 1010 would end at 1031 with its padding, past 1024, so it opens a new
    // row below the tallest glyph of this one.
    if (m_X + width + Padding > PageSize) {
        m_X = 0;
        m_Y += m_RowHeight + Padding;
        m_RowHeight = 0;
    }
    if (m_Pages.empty() || m_Y + height + Padding > PageSize) {
        // White and clear, so that filtering at a glyph's edge does not darken it.
        std::vector<unsigned char> clear(static_cast<std::size_t>(PageSize) * PageSize * 4, 255);
        for (std::size_t i = 3; i < clear.size(); i += 4) clear[i] = 0;
        m_Pages.push_back(MakeTexture(PageSize, PageSize, clear.data()));
        m_X = 0;
        m_Y = 0;
        m_RowHeight = 0;
    }
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] =
                bitmap.buffer[row * bitmap.pitch + column];
    glBindTexture(GL_TEXTURE_2D, m_Pages.back());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, m_X, m_Y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());

    const float page = PageSize;
    slot.Texture = m_Pages.back();
    slot.UvMin = {static_cast<float>(m_X) / page, static_cast<float>(m_Y) / page};
    slot.UvMax = {static_cast<float>(m_X + width) / page, static_cast<float>(m_Y + height) / page};
    slot.Bearing = {static_cast<float>(rendered->bitmap_left), static_cast<float>(rendered->bitmap_top)};
    slot.Size = {static_cast<float>(width), static_cast<float>(height)};
    m_X += width + Padding;
    m_RowHeight = std::max(m_RowHeight, height);
    return slot;
}

}  // namespace Engine::Window
