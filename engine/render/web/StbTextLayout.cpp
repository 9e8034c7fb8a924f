// The page's text: Latin-1 in DejaVu Sans, baked by stb, laid out left to right.

#include "engine/render/window/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/render/web/StbFont.h"
#include "engine/text/Utf8.h"

namespace Engine::Window {

using Web::Font;

// Loads a face when a style first asks for it and keeps it as long as the FontSet lives, so the
// Font pointers in the pieces stay valid.
struct FontSet::Faces {
    Warn Warned;
    std::array<std::unique_ptr<Font>, 4> Fonts;
    std::array<bool, 4> Tried{};

    // nullptr when the font is missing (warned about once).
    const Font* Get(const TextStyle& style);
};

namespace {

constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";
// The order must match the index in Get: bold adds 1, italic adds 2.
constexpr std::array<const char*, 4> FontFiles{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                               "DejaVuSans-Oblique.ttf",
                                               "DejaVuSans-BoldOblique.ttf"};


// A word, a space, a sprite or a line break, with its style and font.
struct Piece {
    std::vector<uint32_t> Points;  // empty for a sprite or a break
    int Sprite = -1;
    bool Break = false;
    bool Space = false;
    const Font* Face = nullptr;
    TextStyle Style;
    // The sum of the points' advances, the font size for a sprite, 0 for a break.
    float Width = 0;
};

struct Line {
    // These point into the vector Split returned, which must outlive the lines and not change
    // meanwhile.
    std::vector<const Piece*> Pieces;
    float Width = 0;
    float Ascent = 0;
    float Height = 0;
};

// Cuts the runs into the pieces that Wrap moves about whole: "ab cd" becomes "ab", " " and "cd". A
// run whose face is missing is skipped entirely, its sprites and line breaks included.
std::vector<Piece> Split(const UiText& text, FontSet::Faces& fonts) {
    std::vector<Piece> pieces;
    for (const TextRun& run : text.Runs) {
        const Font* face = fonts.Get(run.Style);
        if (!face) continue;
        const float size = run.Style.FontSize;
        if (run.IsSprite()) {
            pieces.push_back({{}, run.SpriteIndex, false, false, face, run.Style, size});
            continue;
        }
        for (const uint32_t point : DecodeUtf8(run.Text)) {
            const bool space = point == ' ';
            const bool lineBreak = point == '\n';
            Piece* word = pieces.empty() ? nullptr : &pieces.back();
            // A character joins the last piece only if that is a word of the same style, even one
            // begun in an earlier run. Sprites and breaks have no points, so nothing is joined to
            // them; each space is a piece of its own.
            const bool extends = word && !space && !lineBreak && !word->Points.empty() &&
                                 !word->Space && word->Style == run.Style;
            if (!extends) {
                pieces.push_back({{}, -1, lineBreak, space, face, run.Style, 0});
                // Adding a piece may move the vector's storage, so the pointer is taken again.
                word = &pieces.back();
            }
            if (lineBreak) continue;
            word->Points.push_back(point);
            word->Width += face->Advance(point, size);
        }
    }
    return pieces;
}

// Fills lines greedily. At width 100, a word of 60, a space of 10 and a word of 50 make 120, so
// the second word starts a new line and the first line, its space trimmed, is 60 wide. There is
// always at least one line, even without pieces.
std::vector<Line> Wrap(const std::vector<Piece>& pieces, float width) {
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces) {
        Line* line = &lines.back();
        // An empty line is never full, so a word wider than the rect gets a line to itself and
        // sticks out instead of being split. A space never starts a line; it may run past the
        // width, as it is trimmed below.
        const bool full =
            !piece.Space && !line->Pieces.empty() && line->Width + piece.Width > width;
        if (piece.Break || full) line = &lines.emplace_back();
        // Spaces at a line's start are dropped, also after a line break.
        if (piece.Break || (piece.Space && line->Pieces.empty())) continue;
        line->Pieces.push_back(&piece);
        line->Width += piece.Width;
        line->Ascent = std::max(line->Ascent, piece.Face->Ascent(piece.Style.FontSize));
        line->Height = std::max(line->Height, piece.Face->LineHeight(piece.Style.FontSize));
    }
    // Trailing spaces would otherwise count as text and push centred or right-aligned lines to the
    // left.
    for (Line& line : lines)
        while (!line.Pieces.empty() && line.Pieces.back()->Space) {
            line.Width -= line.Pieces.back()->Width;
            line.Pieces.pop_back();
        }
    return lines;
}

// 0, 0.5 or 1: how far along the free space an alignment puts the text, across and down.
Vec2 AlignmentShare(TextAlignment alignment) {
    // Relies on the enumerators being numbered row by row, three to a row, from the top left.
    // Index 5 gives 5 % 3 = 2 and 5 / 3 = 1, so shares of 1 and 0.5: at the right, halfway down.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

FontSet::FontSet(Warn warn) : m_Faces(std::make_unique<Faces>()) {
    m_Faces->Warned = std::move(warn);
}

FontSet::~FontSet() = default;

const Font* FontSet::Faces::Get(const TextStyle& style) {
    const std::size_t index = (style.Bold ? 1u : 0u) + (style.Italic ? 2u : 0u);
    if (!Tried[index]) {
        // Marked before loading, so a face that fails is neither tried nor warned about again;
        // later calls return nullptr at once.
        Tried[index] = true;
        try {
            Fonts[index] = std::make_unique<Font>(std::string(FontFolder) + FontFiles[index]);
        } catch (const std::runtime_error& error) {
            Warned(std::string(error.what()) +
                   "; texts in that style are not drawn (install fonts-dejavu-core)");
        }
    }
    return Fonts[index].get();
}

std::vector<TexturedQuad> LayOutText(const UiText& text, const UiRect& rect, FontSet& fonts,
                                     GLuint sheet) {
    const std::vector<Piece> pieces = Split(text, fonts.Get());
    const std::vector<Line> lines = Wrap(pieces, rect.Size.x);
    float blockHeight = 0;
    for (const Line& line : lines) blockHeight += line.Height;

    const Vec2 share = AlignmentShare(text.Alignment);
    // In a rect from y 0 to 100, a block 40 high with a share of 0.5 starts at 100 - 60 * 0.5 = 70
    // and ends at 30. A block taller than the rect makes the free space negative, so a centred one
    // sticks out equally above and below.
    float top = rect.Max().y - (rect.Size.y - blockHeight) * share.y;
    std::vector<TexturedQuad> quads;
    for (const Line& line : lines) {
        // The line's largest ascent sets the baseline, so pieces of different sizes stand on the
        // same one.
        Vec2 pen(rect.Min.x + (rect.Size.x - line.Width) * share.x, top - line.Ascent);
        for (const Piece* piece : line.Pieces) {
            const float size = piece->Style.FontSize;
            if (piece->Sprite >= 0) {
                const auto cell = static_cast<std::size_t>(piece->Sprite);
                // Without a sheet or a matching cell nothing is drawn, but the pen still moves on
                // by the sprite's width.
                if (sheet && cell < text.SheetCells.size()) {
                    const UiRect& uv = text.SheetCells[cell];
                    // Descent is negative, so the sprite's lower edge lies below the baseline,
                    // level with the font's descenders.
                    const Vec2 low(pen.x, pen.y + piece->Face->Descent(size));
                    quads.push_back(
                        {sheet, {low, low + Vec2(size), uv.Min, uv.Max()}, piece->Style.Tint});
                }
            } else {
                Vec2 glyphPen = pen;
                for (const uint32_t point : piece->Points) {
                    if (!piece->Space)
                        quads.push_back({piece->Face->Texture(),
                                         piece->Face->Glyph(point, glyphPen, size),
                                         piece->Style.Tint});
                    // The same advances as summed in Split, so the glyphs fill the width that the
                    // wrapping and alignment counted on.
                    glyphPen.x += piece->Face->Advance(point, size);
                }
            }
            pen.x += piece->Width;
        }
        top -= line.Height;
    }
    return quads;
}

}  // namespace Engine::Window
