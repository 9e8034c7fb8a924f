/*
 * Opens the system's Noto files with FreeType, pairs each face with a HarfBuzz font and gives out,
 * per style, the faces to try in order. Chain builds a style's list on first request and returns
 * the stored one afterwards. Styles share loaded faces, and the lists hold plain pointers to them,
 * so they are valid only while the Fonts object lives.
 */
#include "engine/render/text/Fonts.h"

#include <hb-ft.h>
#include <hb.h>

namespace Engine::TextShaping {
namespace {

struct FaceFile {
    const char* Path;
    int Index;  // in a collection
};

constexpr const char* Noto = "/usr/share/fonts/truetype/noto/";
constexpr const char* NotoCjk = "/usr/share/fonts/opentype/noto/";
// Traditional Chinese in the CJK collections.
constexpr int TraditionalChinese = 3;

// By style: regular, bold, italic, bold italic; the scripts without an italic use the upright face.
std::vector<FaceFile> FilesOf(std::size_t style, std::vector<std::string>& names) {
    // Bit 0 of the style is bold and bit 1 italic: style 3 takes BoldItalic for Latin and Bold for
    // the other scripts.
    const bool bold = style % 2 == 1;
    const char* weight = bold ? "Bold" : "Regular";
    const char* latin = style == 0 ? "Regular" : style == 1 ? "Bold" : style == 2 ? "Italic" : "BoldItalic";
    names = {std::string(Noto) + "NotoSans-" + latin + ".ttf",
             std::string(Noto) + "NotoSansArabic-" + weight + ".ttf",
             std::string(Noto) + "NotoSansHebrew-" + weight + ".ttf",
             std::string(Noto) + "NotoSansDevanagari-" + weight + ".ttf",
             std::string(NotoCjk) + "NotoSansCJK-" + weight + ".ttc"};
    std::vector<FaceFile> files;
    // The paths point into the strings of names, so the caller must keep names alive and unchanged
    // while it uses the list.
    for (std::size_t i = 0; i < names.size(); ++i)
        files.push_back({names[i].c_str(), i == 4 ? TraditionalChinese : 0});
    return files;
}

}  // namespace

struct Fonts::Loaded {
    std::string Path;
    int Index = 0;
    Face Value;

    // The HarfBuzz font holds its own reference to the FreeType face; this releases both. An entry
    // whose file failed to open has neither.
    ~Loaded() {
        if (Value.Hb) hb_font_destroy(Value.Hb);
        if (Value.Ft) FT_Done_Face(Value.Ft);
    }
};

Fonts::Fonts(Warn warn) : m_Warn(std::move(warn)) {
    if (FT_Init_FreeType(&m_Library) != 0) {
        m_Library = nullptr;
        m_Warn("cannot start FreeType; no text is drawn");
    }
}

Fonts::~Fonts() {
    // Faces go first, since closing the library also frees the faces still open in it.
    m_Faces.clear();
    if (m_Library) FT_Done_FreeType(m_Library);
}

const std::vector<const Face*>& Fonts::Chain(const TextStyle& style) {
    const std::size_t index = (style.Bold ? 1u : 0u) + (style.Italic ? 2u : 0u);
    // The flag, not an empty list, marks a style as done, so a style without any font is not
    // searched again.
    if (m_Built[index] || !m_Library) return m_Chains[index];
    m_Built[index] = true;
    std::vector<std::string> names;
    for (const FaceFile& file : FilesOf(index, names)) {
        const Loaded* found = nullptr;
        for (const auto& loaded : m_Faces)
            if (loaded->Path == file.Path && loaded->Index == file.Index) found = loaded.get();
        if (!found) {
            auto loaded = std::make_unique<Loaded>();
            loaded->Path = file.Path;
            loaded->Index = file.Index;
            FT_Face ft = nullptr;
            if (FT_New_Face(m_Library, file.Path, file.Index, &ft) != 0) {
                m_Warn(std::string("cannot read the font ") + file.Path +
                       "; its scripts are not drawn (install fonts-noto-core and fonts-noto-cjk)");
                // Kept with a null face, so another style naming the same file finds it, skips it
                // below and does not warn again.
                m_Faces.push_back(std::move(loaded));  // not tried again
                continue;
            }
            // The size must be set before the HarfBuzz font is made, which takes its scale from
            // the face.
            FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(BaseSize));
            loaded->Value.Ft = ft;
            loaded->Value.Hb = hb_ft_font_create_referenced(ft);
            // FreeType's metrics are in 64ths of a pixel: 4480 means 70.
            const FT_Size_Metrics& metrics = ft->size->metrics;
            loaded->Value.Ascent = static_cast<float>(metrics.ascender) / 64;
            loaded->Value.Descent = static_cast<float>(metrics.descender) / 64;
            loaded->Value.LineHeight = static_cast<float>(metrics.height) / 64;
            found = m_Faces.emplace_back(std::move(loaded)).get();
        }
        if (found->Value.Ft) m_Chains[index].push_back(&found->Value);
    }
    return m_Chains[index];
}

}  // namespace Engine::TextShaping
