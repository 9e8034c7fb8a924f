#pragma once
// The faces texts are drawn with: Noto Sans for Latin, Greek and Cyrillic,
// then the Noto faces of Arabic, Hebrew, Devanagari and the CJK scripts
// (traditional Chinese forms, Hangul), each in the style's weight, tried in
// that order for a character the faces before lack. Faces are loaded from the
// system's fonts on first use; a missing file is warned about once and left out.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/ui/RichText.h"

struct hb_font_t;

namespace Engine::TextShaping {

// Glyphs are shaped and rasterised at this pixel size and scaled to the run's.
inline constexpr float BaseSize = 64;

struct Face {
    FT_Face Ft = nullptr;
    hb_font_t* Hb = nullptr;
    // At BaseSize, y up: above and below (negative) the baseline, and the line's height.
    float Ascent = 0;
    float Descent = 0;
    float LineHeight = 0;

    bool Has(uint32_t codePoint) const { return FT_Get_Char_Index(Ft, codePoint) != 0; }
};

class Fonts {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit Fonts(Warn warn);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The style's faces in fallback order; empty when none could be loaded.
    const std::vector<const Face*>& Chain(const TextStyle& style);

private:
    struct Loaded;

    Warn m_Warn;
    FT_Library m_Library = nullptr;
    std::vector<std::unique_ptr<Loaded>> m_Faces;  // each file once
    std::array<std::vector<const Face*>, 4> m_Chains;
    std::array<bool, 4> m_Built{};
};

}  // namespace Engine::TextShaping
