#pragma once
// A rich text laid out in a rect, in every script: runs are ordered by the
// Unicode bidirectional algorithm (FriBidi), so Arabic and Hebrew read right
// to left with numbers and Latin words inside them left to right; each
// stretch of one face, style and direction is shaped by HarfBuzz (joining,
// ligatures, Devanagari's reordered vowels). Words wrap at the rect's width
// (a word longer than a line stays whole; CJK characters break anywhere),
// "\n" breaks a line, and the block is aligned as the text says. Sprites are
// squares as high as their run's font size. A text that would stick out of
// its rect (a word past the sides, more lines than its height holds) is drawn
// smaller, down to MinFit of its size; one line may be taller than its rect,
// as the font's line spacing leaves room above and below the letters.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frame.h"
#include "engine/render/text/Fonts.h"

namespace Engine::TextShaping {

inline constexpr float MinFit = 0.6f;

// A glyph of a face at a pen position on the baseline, in the rect's coordinates (y up).
struct PlacedGlyph {
    const Face* From = nullptr;
    uint32_t Glyph = 0;
    Vec2 Pen{0};
    float Scale = 1;  // the run's size over BaseSize
    Color Tint{1};
};

struct PlacedSprite {
    int Index = 0;
    Vec2 Min{0};  // lower-left corner
    float Size = 0;
    Color Tint{1};
};

struct ShapedText {
    std::vector<PlacedGlyph> Glyphs;
    std::vector<PlacedSprite> Sprites;
    // The laid-out block: its widest line and the lines' total height.
    Vec2 Extent{0};
    std::size_t Lines = 0;
    // The share of its size the text is drawn at, MinFit to 1.
    float Fit = 1;
};

ShapedText Shape(const UiText& text, const UiRect& rect, Fonts& fonts);

}  // namespace Engine::TextShaping
