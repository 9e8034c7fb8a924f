#pragma once
// Rich-text runs laid out in a rect: words wrap at the rect's width (a word
// longer than a line stays whole), "\n" breaks a line, and the block is aligned
// as the text says. Sprites are squares as high as their run's font size.

#include "engine/render/window/Gl.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/window/Font.h"

namespace Engine::Window {

// A textured quad in the rect's coordinates.
struct TexturedQuad {
    GLuint Texture = 0;
    GlyphQuad Place;
    Color Colour{1};
};

// DejaVu Sans in its four styles, each loaded on first use from the system's fonts.
class FontSet {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit FontSet(Warn warn) : m_Warn(std::move(warn)) {}

    // nullptr when the font is missing (warned about once).
    const Font* Get(const TextStyle& style);

private:
    Warn m_Warn;
    std::array<std::unique_ptr<Font>, 4> m_Fonts;
    std::array<bool, 4> m_Tried{};
};

std::vector<TexturedQuad> LayOutText(const UiText& text, const UiRect& rect, FontSet& fonts,
                                     GLuint sheet);

}  // namespace Engine::Window
