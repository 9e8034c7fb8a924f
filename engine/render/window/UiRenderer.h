#pragma once
// The UI of a frame over the world: images and texts in draw order, each cut
// to its clip rect, blended by alpha, without depth.

#include "engine/render/window/Gl.h"

#include "engine/render/Frame.h"
#include "engine/render/window/GlProgram.h"
#include "engine/render/window/TextLayout.h"
#include "engine/render/window/TextureCache.h"
#include "engine/render/window/VertexStream.h"

namespace Engine::Window {

class UiRenderer {
public:
    explicit UiRenderer(const std::function<void(const std::string&)>& warn);

    // Draws into the bound framebuffer, which has the frame's screen size.
    void Draw(const Frame& frame);

private:
    struct Vertex {
        Vec4 Clip;
        Vec2 Uv;
        Color Colour;
    };

    void DrawBatch(GLuint texture, const std::vector<Vertex>& vertices);
    void DrawText(const UiDraw& draw, const UiText& text);

    GlProgram m_Program;
    VertexStream m_Stream;
    TextureCache m_Textures;
    FontSet m_Fonts;
};

}  // namespace Engine::Window
