#pragma once
// Rich text: a string with inline tags, split into runs of one style each, in
// reading order, for the front end to lay out and draw.
//
// Tags: <b>, <i>, <size=N> (pixels), <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> (red, green, blue, white, black, yellow, orange, purple, grey,
// gray, cyan, magenta, lime, brown, silver), each ended by </b>, </i>, </size>,
// </color>; values may be quoted. A colour tag's alpha multiplies the base
// alpha, so fading the text fades every run. A closing tag ends the latest open
// tag of its kind; one with nothing open is dropped.
//
// Sprites from the text's sprite sheet, in any of these spellings:
//   <sprite=0>   <sprite index=0>   <sprite index="1"/>   <sprite index=0 tint=1>
// A tinted sprite takes the text colour; others are white at the text's alpha.
//
// Anything else between angle brackets, and a tag with a bad value, is text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct TextStyle {
    Color Tint{1};
    float FontSize = 36;
    bool Bold = false;
    bool Italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string Text;      // empty for a sprite
    int SpriteIndex = -1;  // into the sprite sheet; -1 for text
    TextStyle Style;

    bool IsSprite() const { return SpriteIndex >= 0; }

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

}  // namespace Engine
