#pragma once
// The world through each camera of a frame: the sun's shadow map first, the
// sky behind the first camera, then per camera opaque meshes, the debug lines (first camera), transparent meshes
// and particles as camera-facing spots.

#include "engine/render/window/Gl.h"

#include "engine/render/Frame.h"
#include "engine/render/window/GlProgram.h"
#include "engine/render/window/PrimitiveMeshes.h"
#include "engine/render/window/VertexStream.h"

namespace Engine::Window {

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into target, a framebuffer of the frame's screen size, or of
    // another size of the same shape.
    void Draw(const Frame& frame, GLuint target);
    void Draw(const Frame& frame, GLuint target, glm::ivec2 size);

private:
    static constexpr int ShadowMapSize = 2048;

    void DrawShadowMap(const Frame& frame);
    void DrawSky(const SkyDraw& sky, const CameraView& view);
    void DrawMeshes(const std::vector<MeshDraw>& meshes, const CameraView& view,
                    const Frame& frame);
    void DrawParticles(const CameraView& view);
    void DrawLines(const std::vector<LineDraw>& lines, const CameraView& view);

    PrimitiveMeshes m_Meshes;
    GlProgram m_Lit;
    GlProgram m_Depth;
    GlProgram m_Coloured;
    GlProgram m_Sky;
    VertexStream m_Stream;
    GLuint m_ShadowMap = 0;
    GLuint m_ShadowFramebuffer = 0;
};

}  // namespace Engine::Window
