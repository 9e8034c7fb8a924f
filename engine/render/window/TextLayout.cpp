/*
 * Turns a UI text into textured quads in two stages: shaping, whose result is cached by text and
 * rect in FontSet::Faces, and placing, which runs on each call to find the glyphs in the atlas and
 * the sprites' cells in the sheet. LayOutText drives both. Since the cache holds no quads, the
 * sheet and its cells may change without the text being shaped again.
 */
#include "engine/render/window/TextLayout.h"

#include <unordered_map>

#include "engine/render/text/ShapedText.h"
#include "engine/render/window/GlyphAtlas.h"

namespace Engine::Window {

struct FontSet::Faces {
    explicit Faces(Warn warn) : Fonts(std::move(warn)) {}

    TextShaping::Fonts Fonts;
    GlyphAtlas Atlas;
    // Texts shaped in earlier frames, by what they are and where; texts
    // change seldom, so the cache starts over when it grows large.
    std::unordered_map<std::string, TextShaping::ShapedText> Shaped;
};

namespace {

constexpr std::size_t MaxShapedTexts = 1024;

// The key has to hold the values that shaping depends on, or a changed text would keep its old
// layout. Numbers enter with six decimals, so 1.5 becomes "1.500000 ".
std::string KeyOf(const UiText& text, const UiRect& rect) {
    std::string key;
    const auto add = [&key](float number) { key += std::to_string(number) + ' '; };
    add(static_cast<float>(text.Alignment));
    for (const float number : {rect.Min.x, rect.Min.y, rect.Size.x, rect.Size.y}) add(number);
    for (const TextRun& run : text.Runs) {
        for (const float number :
             {static_cast<float>(run.SpriteIndex), run.Style.FontSize, run.Style.Bold ? 1.0f : 0.0f,
              run.Style.Italic ? 1.0f : 0.0f, run.Style.Tint.r, run.Style.Tint.g, run.Style.Tint.b,
              run.Style.Tint.a})
            add(number);
        key += run.Text + '\n';
    }
    return key;
}

}  // namespace

FontSet::FontSet(Warn warn) : m_Faces(std::make_unique<Faces>(std::move(warn))) {}

FontSet::~FontSet() = default;

std::vector<TexturedQuad> LayOutText(const UiText& text, const UiRect& rect, FontSet& fonts,
                                     GLuint sheet) {
    FontSet::Faces& faces = fonts.Get();
    const std::string key = KeyOf(text, rect);
    auto found = faces.Shaped.find(key);
    if (found == faces.Shaped.end()) {
        // Clearing invalidates iterators into the map, so `found` is taken anew from emplace.
        if (faces.Shaped.size() >= MaxShapedTexts) faces.Shaped.clear();
        found = faces.Shaped.emplace(key, TextShaping::Shape(text, rect, faces.Fonts)).first;
    }
    const TextShaping::ShapedText& shaped = found->second;
    std::vector<TexturedQuad> quads;
    for (const TextShaping::PlacedGlyph& glyph : shaped.Glyphs) {
        TexturedQuad quad;
        if (faces.Atlas.Place(glyph, quad)) quads.push_back(quad);
    }
    for (const TextShaping::PlacedSprite& sprite : shaped.Sprites) {
        const auto cell = static_cast<std::size_t>(sprite.Index);
        // A negative index became a huge cell number in the cast, so the one bounds check drops it
        // too; sheet 0 drops the sprites altogether.
        if (!sheet || cell >= text.SheetCells.size()) continue;
        const UiRect& uv = text.SheetCells[cell];
        quads.push_back(
            {sheet, {sprite.Min, sprite.Min + Vec2(sprite.Size), uv.Min, uv.Max()}, sprite.Tint});
    }
    return quads;
}

}  // namespace Engine::Window
