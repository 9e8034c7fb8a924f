/*
 * Draws a frame's UI entries one by one, later ones blending over earlier ones. Positions are
 * turned into clip space on the CPU: triangles directly, text through the quads that LayOutText
 * returns. Both paths end in DrawBatch, which relies on the program, texture unit and blend state
 * that Draw has set up.
 */
#include "engine/render/window/UiRenderer.h"

#include <cmath>

#include "engine/render/window/Shaders.h"

namespace Engine::Window {

// The attribute list mirrors Vertex, so a change to that struct must be repeated here.
UiRenderer::UiRenderer(const std::function<void(const std::string&)>& warn)
    : m_Program(Shaders::UiVertexShader, Shaders::UiFragmentShader),
      m_Stream(
          sizeof(Vertex),
          {{4, offsetof(Vertex, Clip)}, {2, offsetof(Vertex, Uv)}, {4, offsetof(Vertex, Colour)}}),
      m_Textures(warn),
      m_Fonts(warn) {}

void UiRenderer::Draw(const Frame& frame) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    m_Program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDraw& draw : frame.Ui) {
        if (draw.Clip) {
            // Rounding outward keeps partly covered pixels: an extent from 10.4 to 20.2 becomes 10
            // to 21, a width of 11.
            const Vec2 low = glm::floor(draw.Clip->Min);
            const Vec2 high = glm::ceil(draw.Clip->Max());
            glEnable(GL_SCISSOR_TEST);
            // A negative size is a GL error, so an inverted rect becomes an empty one.
            glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
                      static_cast<GLsizei>(std::max(high.x - low.x, 0.0f)),
                      static_cast<GLsizei>(std::max(high.y - low.y, 0.0f)));
        }
        if (draw.Text) {
            DrawText(draw, *draw.Text);
        } else {
            std::vector<Vertex> vertices;
            vertices.reserve(draw.Triangles.size());
            for (const UiVertex& v : draw.Triangles)
                vertices.push_back({draw.ToClip(v.Position), v.Uv, draw.Tint});
            DrawBatch(m_Textures.Get(draw.Texture), vertices);
        }
        // Otherwise this clip would also cut the next entry that has none.
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_BLEND);
}

void UiRenderer::DrawBatch(GLuint texture, const std::vector<Vertex>& vertices) {
    glBindTexture(GL_TEXTURE_2D, texture);
    m_Stream.Draw(GL_TRIANGLES, vertices);
}

void UiRenderer::DrawText(const UiDraw& draw, const UiText& text) {
    const GLuint sheet = text.SheetFile.empty() ? 0 : m_Textures.Get(text.SheetFile);
    const std::vector<TexturedQuad> quads = LayOutText(text, draw.Local, m_Fonts, sheet);
    // Consecutive quads of one texture go in one draw.
    std::vector<Vertex> batch;
    GLuint texture = 0;
    for (const TexturedQuad& quad : quads) {
        // Order matters for blending, so quads are not sorted by texture: textures A, A, B take
        // two draws, but A, B, A take three.
        if (quad.Texture != texture && !batch.empty()) {
            DrawBatch(texture, batch);
            batch.clear();
        }
        texture = quad.Texture;
        const GlyphQuad& p = quad.Place;
        const std::array<Vertex, 4> corners{
            {{draw.ToClip(p.Min), p.UvMin, quad.Colour},
             {draw.ToClip({p.Min.x, p.Max.y}), {p.UvMin.x, p.UvMax.y}, quad.Colour},
             {draw.ToClip(p.Max), p.UvMax, quad.Colour},
             {draw.ToClip({p.Max.x, p.Min.y}), {p.UvMax.x, p.UvMin.y}, quad.Colour}}};
        // The stream draws without indices, so the two triangles repeat corners 0 and 2, giving
        // six vertices a quad.
        for (const std::size_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.push_back(corners[i]);
    }
    // No texture change follows the last run, so it is drawn here.
    if (!batch.empty()) DrawBatch(texture, batch);
}

}  // namespace Engine::Window
