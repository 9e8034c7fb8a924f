#pragma once
// Rich-text runs laid out in a rect and turned into textured quads: words wrap
// at the rect's width, "\n" breaks a line, and the block is aligned as the
// text says. Sprites are squares as high as their run's font size. The
// desktop shapes every script (TextLayout.cpp over engine/render/text); the
// page draws Latin-1 with stb (web/StbTextLayout.cpp).

#include "engine/render/window/Gl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frame.h"

namespace Engine::Window {

// A quad at a pen position on the baseline, y up, and its corners in its texture.
struct GlyphQuad {
    Vec2 Min{0};
    Vec2 Max{0};
    Vec2 UvMin{0};
    Vec2 UvMax{0};
};

// A textured quad in the rect's coordinates.
struct TexturedQuad {
    GLuint Texture = 0;
    GlyphQuad Place;
    Color Colour{1};
};

// The faces in their four styles, each loaded on first use from the system's fonts.
class FontSet {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit FontSet(Warn warn);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    struct Faces;  // the front end's own
    Faces& Get() { return *m_Faces; }

private:
    std::unique_ptr<Faces> m_Faces;
};

std::vector<TexturedQuad> LayOutText(const UiText& text, const UiRect& rect, FontSet& fonts,
                                     GLuint sheet);

}  // namespace Engine::Window
