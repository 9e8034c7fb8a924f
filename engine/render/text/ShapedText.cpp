/*
 * Lays out styled text in a rect and returns positioned glyphs and sprites. Shape cuts the runs
 * into paragraphs of atoms, ResolveLevels gives each atom its direction level, and Split groups
 * them into shaped pieces. Wrap then fills lines, again at each smaller fit until the text fits,
 * and ReorderVisually puts the chosen lines in drawing order. Atoms, segments and lines point into
 * the text, the fonts and the pieces rather than copying, so those must stay in place until the
 * layout is finished.
 */
#include "engine/render/text/ShapedText.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Engine::TextShaping {
namespace {

constexpr uint32_t ObjectReplacement = 0xFFFC;  // a sprite, to the bidirectional algorithm
constexpr float FitStep = 0.92f;
constexpr float FitSlack = 1;  // pixels, for rounding


// Ideographs, kana and their punctuation: a line may break before and after each.
bool BreaksAnywhere(uint32_t point) {
    return (point >= 0x2E80 && point <= 0x30FF) || (point >= 0x3400 && point <= 0x9FFF) ||
           (point >= 0xF900 && point <= 0xFAFF) || (point >= 0xFF00 && point <= 0xFFEF);
}

// Format characters, such as joiners, count as marks too, so they do not cause a change of face.
bool IsMark(uint32_t point) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), point)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return false;
    }
}

// One character of the text in logical order.
struct Atom {
    uint32_t Point = 0;
    int Sprite = -1;
    const TextStyle* Style = nullptr;
    int Level = 0;
};

// In pixels at the style's font size, before the fit is applied.
struct ShapedGlyph {
    uint32_t Id = 0;
    Vec2 Offset{0};
    float Advance = 0;
};

// A stretch of one face, style and embedding level, or one sprite.
struct Segment {
    const Face* From = nullptr;
    // Lines are measured by this face, so a character from a fallback face does not change the
    // line's height.
    const Face* Metrics = nullptr;  // the style's first face
    const TextStyle* Style = nullptr;
    int Level = 0;
    int Sprite = -1;
    std::vector<uint32_t> Points;
    std::vector<ShapedGlyph> Glyphs;
    float Width = 0;
};

// A word, a space, a sprite or a character that breaks anywhere: lines wrap between pieces.
struct Piece {
    std::vector<Segment> Segments;
    bool Space = false;
    float Width = 0;
};

struct Line {
    std::vector<const Segment*> Segments;  // logical order, then visual
    float Width = 0;
    float Ascent = 0;
    float Height = 0;
};

void ShapeSegment(Segment& segment) {
    const float scale = segment.Style->FontSize / BaseSize;
    if (segment.Sprite >= 0) {
        // A sprite takes a square as wide as the font size and needs no shaping.
        segment.Width = segment.Style->FontSize;
        return;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, segment.Points.data(), static_cast<int>(segment.Points.size()), 0,
                        static_cast<int>(segment.Points.size()));
    // Odd levels run right to left. The direction is set before the guess, which fills in only
    // what is still unset, such as the script.
    hb_buffer_set_direction(buffer, segment.Level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(segment.From->Hb, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Glyphs come in visual order even for right-to-left text, and there may be fewer or more of
    // them than characters. Positions are 64ths of a pixel at BaseSize: at font size 32 an advance
    // of 2560 becomes 2560 * 0.5 / 64 = 20 pixels.
    for (unsigned int i = 0; i < count; ++i) {
        const ShapedGlyph glyph{infos[i].codepoint,
                                Vec2(static_cast<float>(positions[i].x_offset),
                                     static_cast<float>(positions[i].y_offset)) *
                                    (scale / 64),
                                static_cast<float>(positions[i].x_advance) * scale / 64};
        segment.Glyphs.push_back(glyph);
        segment.Width += glyph.Advance;
    }
    hb_buffer_destroy(buffer);
}

// The embedding level of each character of one paragraph.
void ResolveLevels(std::vector<Atom>& atoms) {
    if (atoms.empty()) return;
    std::vector<FriBidiChar> points;
    for (const Atom& atom : atoms) points.push_back(atom.Sprite >= 0 ? ObjectReplacement : atom.Point);
    const auto length = static_cast<FriBidiStrIndex>(points.size());
    std::vector<FriBidiCharType> types(points.size());
    std::vector<FriBidiBracketType> brackets(points.size());
    std::vector<FriBidiLevel> levels(points.size());
    fribidi_get_bidi_types(points.data(), length, types.data());
    fribidi_get_bracket_types(points.data(), length, types.data(), brackets.data());
    // Neutral here lets the paragraph's first strongly directed character choose the base
    // direction.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure; the levels then stay 0 and the text runs left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0)
        return;
    for (std::size_t i = 0; i < atoms.size(); ++i) atoms[i].Level = levels[i];
}

const Face* FaceFor(uint32_t point, const Face* current, const std::vector<const Face*>& chain) {
    // Staying with the current face keeps a word in one segment, and a mark must be shaped with
    // its base letter to be placed on it.
    if (current && (current->Has(point) || IsMark(point))) return current;
    for (const Face* face : chain)
        if (face->Has(point)) return face;
    // No face has the character, so one that lacks it draws its missing-glyph shape. The chain
    // must not be empty.
    return current ? current : chain.front();
}

// Pieces of one paragraph, shaped.
std::vector<Piece> Split(const std::vector<Atom>& atoms, Fonts& fonts) {
    std::vector<Piece> pieces;
    bool open = false;  // the last piece takes more characters
    for (const Atom& atom : atoms) {
        const std::vector<const Face*>& chain = fonts.Chain(*atom.Style);
        if (chain.empty()) continue;
        const bool space = atom.Sprite < 0 && atom.Point == ' ';
        const bool alone = atom.Sprite >= 0 || space || BreaksAnywhere(atom.Point);
        // A word stays open for more characters, while a space, sprite or ideograph closes at
        // once: "go", a space and two ideographs make four pieces. A style change inside a word
        // adds a segment, not a piece, so the word still wraps whole.
        if (!open || alone) pieces.push_back({{}, space, 0});
        open = !alone;
        Piece& piece = pieces.back();
        Segment* last = piece.Segments.empty() ? nullptr : &piece.Segments.back();
        const Face* face =
            atom.Sprite >= 0 ? chain.front() : FaceFor(atom.Point, last ? last->From : nullptr, chain);
        // HarfBuzz shapes one font and direction at a time. Styles are compared by address, so two
        // runs with equal styles still give separate segments.
        if (!last || last->Sprite >= 0 || atom.Sprite >= 0 || last->From != face ||
            last->Style != atom.Style || last->Level != atom.Level) {
            piece.Segments.push_back({face, chain.front(), atom.Style, atom.Level, atom.Sprite, {}, {}, 0});
            last = &piece.Segments.back();
        }
        if (atom.Sprite < 0) last->Points.push_back(atom.Point);
    }
    // Shaping waits until segments are complete, because letter forms and ligatures depend on
    // neighbours.
    for (Piece& piece : pieces)
        for (Segment& segment : piece.Segments) {
            ShapeSegment(segment);
            piece.Width += segment.Width;
        }
    return pieces;
}

std::vector<Line> Wrap(const std::vector<Piece>& pieces, float width) {
    // Starting with one line means an empty paragraph still yields a line.
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces) {
        Line* line = &lines.back();
        // With width 100, a word of 60, a space of 10 and a word of 40 come to 110, so the second
        // word moves down. A piece wider than the rect is not cut: it overflows a line of its own.
        if (!piece.Space && !line->Segments.empty() && line->Width + piece.Width > width)
            line = &lines.emplace_back();
        // Spaces do not start a new line, so this drops just those that open a paragraph.
        if (piece.Space && line->Segments.empty()) continue;
        for (const Segment& segment : piece.Segments) {
            line->Segments.push_back(&segment);
            const float scale = segment.Style->FontSize / BaseSize;
            line->Ascent = std::max(line->Ascent, segment.Metrics->Ascent * scale);
            line->Height = std::max(line->Height, segment.Metrics->LineHeight * scale);
        }
        line->Width += piece.Width;
    }
    // Spaces that end a line take no room.
    for (Line& line : lines)
        while (!line.Segments.empty() && line.Segments.back()->Sprite < 0 &&
               std::all_of(line.Segments.back()->Points.begin(), line.Segments.back()->Points.end(),
                           [](uint32_t point) { return point == ' '; })) {
            // This trimming needs logical order; after visual reordering the last segment may not
            // be the line's end.
            line.Width -= line.Segments.back()->Width;
            line.Segments.pop_back();
        }
    return lines;
}

// From the highest level down to the lowest odd one, each run at that level or above reverses.
void ReorderVisually(Line& line) {
    int highest = 0;
    // Above the embedding levels, so a line without an odd level skips the loop and keeps its
    // order.
    int lowestOdd = 255;
    for (const Segment* segment : line.Segments) {
        highest = std::max(highest, segment->Level);
        if (segment->Level % 2) lowestOdd = std::min(lowestOdd, segment->Level);
    }
    auto& segments = line.Segments;
    // Segments A, B, C at levels 1, 2, 2 become A, C, B at level 2 and B, C, A at level 1: the
    // left-to-right pair keeps its order inside right-to-left text.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < segments.size();) {
            if (segments[i]->Level < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < segments.size() && segments[end]->Level >= level) ++end;
            for (std::size_t low = i, high = end; low + 1 < high; ++low, --high)
                std::swap(segments[low], segments[high - 1]);
            i = end;
        }
    }
}

// 0, 0.5 or 1: how far along the free space an alignment puts the text, across and down.
Vec2 AlignmentShare(TextAlignment alignment) {
    // Counts on the enumerators running three to a row, rows from the top: index 5 gives 1 across
    // and 0.5 down.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

ShapedText Shape(const UiText& text, const UiRect& rect, Fonts& fonts) {
    // Paragraphs of atoms, split at line breaks, each with its own levels.
    std::vector<std::vector<Atom>> paragraphs(1);
    for (const TextRun& run : text.Runs) {
        if (run.IsSprite()) {
            paragraphs.back().push_back({0, run.SpriteIndex, &run.Style, 0});
            continue;
        }
        for (const uint32_t point : DecodeUtf8(run.Text)) {
            if (point == '\n') {
                // A closing line break therefore leaves an empty last paragraph, which takes up a
                // line.
                paragraphs.emplace_back();
            } else {
                paragraphs.back().push_back({point, -1, &run.Style, 0});
            }
        }
    }
    std::vector<std::vector<Piece>> pieces;
    pieces.reserve(paragraphs.size());
    for (std::vector<Atom>& paragraph : paragraphs) {
        ResolveLevels(paragraph);
        pieces.push_back(Split(paragraph, fonts));
    }
    // An empty line keeps the height of the text's first style.
    const Face* first = nullptr;
    if (!text.Runs.empty() && !fonts.Chain(text.Runs.front().Style).empty())
        first = fonts.Chain(text.Runs.front().Style).front();

    // A text too big for its rect shrinks, step by step, until it fits or reaches the floor.
    std::vector<Line> lines;
    float fit = 1;
    // Shaping is not repeated: only the wrapping changes with the fit, going 1, 0.92, 0.846 and so
    // on, clamped at MinFit.
    for (;; fit = std::max(fit * FitStep, MinFit)) {
        lines.clear();
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            // Pieces keep their full-size widths, so the rect is widened instead: 200 pixels at
            // fit 0.8 wraps at 250.
            std::vector<Line> wrapped = Wrap(pieces[p], rect.Size.x / fit);
            if (paragraphs[p].empty() && first) {
                const float scale = text.Runs.front().Style.FontSize / BaseSize;
                wrapped.back().Ascent = first->Ascent * scale;
                wrapped.back().Height = first->LineHeight * scale;
            }
            for (Line& line : wrapped) lines.push_back(std::move(line));
        }
        float width = 0;
        float height = 0;
        for (const Line& line : lines) {
            width = std::max(width, line.Width);
            height += line.Height;
        }
        // A single line is judged by width alone, so one taller than its rect does not shrink.
        const bool fits = width * fit <= rect.Size.x + FitSlack &&
                          (lines.size() == 1 || height * fit <= rect.Size.y + FitSlack);
        // At the floor the layout is accepted even when it overflows.
        if (fits || fit <= MinFit) break;
    }
    for (Line& line : lines) ReorderVisually(line);

    ShapedText shaped;
    shaped.Lines = lines.size();
    shaped.Fit = fit;
    for (const Line& line : lines) {
        shaped.Extent.x = std::max(shaped.Extent.x, line.Width * fit);
        shaped.Extent.y += line.Height * fit;
    }
    const Vec2 share = AlignmentShare(text.Alignment);
    // y points up. In a rect 100 high, text 40 high with share 0.5 starts 30 below the top; text
    // that is too tall overflows equally at both ends.
    float top = rect.Max().y - (rect.Size.y - shaped.Extent.y) * share.y;
    for (const Line& line : lines) {
        Vec2 pen(rect.Min.x + (rect.Size.x - line.Width * fit) * share.x, top - line.Ascent * fit);
        for (const Segment* segment : line.Segments) {
            const float scale = segment->Style->FontSize / BaseSize * fit;
            if (segment->Sprite >= 0) {
                // Descent is negative, so the sprite's bottom edge sits below the baseline, level
                // with the descenders.
                shaped.Sprites.push_back({segment->Sprite,
                                          {pen.x, pen.y + segment->Metrics->Descent * scale},
                                          segment->Style->FontSize * fit,
                                          segment->Style->Tint});
            } else {
                Vec2 glyphPen = pen;
                for (const ShapedGlyph& glyph : segment->Glyphs) {
                    // Offsets and advances already include the font size, so only the fit is
                    // applied to them, while the glyph's own scale runs from BaseSize and includes
                    // both.
                    shaped.Glyphs.push_back({segment->From, glyph.Id, glyphPen + glyph.Offset * fit,
                                             scale, segment->Style->Tint});
                    glyphPen.x += glyph.Advance * fit;
                }
            }
            pen.x += segment->Width * fit;
        }
        top -= line.Height * fit;
    }
    return shaped;
}

}  // namespace Engine::TextShaping
