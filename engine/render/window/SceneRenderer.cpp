/*
 * Draws the 3D part of a frame into a given framebuffer. Draw fills the shadow map first when the
 * sun casts shadows, then goes through the cameras in order, each over the picture of the one
 * before. The passes share one vertex stream for sky, particles and lines, and the lit pass
 * samples the shadow map. They rely on the blend, depth and framebuffer state that Draw sets
 * between them, so they are not independent of its order.
 */
#include "engine/render/window/SceneRenderer.h"

#include <array>
#include <vector>

#include "engine/render/window/Shaders.h"

namespace Engine::Window {
namespace {

// The one vertex layout of the streamed passes, its fields in the order of shader locations 0 to
// 2. The sky reuses it with a view ray as Position and a clip-space place as Corner.
struct ColouredVertex {
    Vec3 Position;
    Color Colour;
    Vec2 Corner;
};

Mat4 ViewProjection(const CameraView& view) {
    return view.Projection * view.View;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : m_Lit(Shaders::LitVertex, Shaders::LitFragment),
      m_Depth(Shaders::DepthVertex, Shaders::DepthFragment),
      m_Coloured(Shaders::ColouredVertex, Shaders::ColouredFragment),
      m_Sky(Shaders::SkyVertex, Shaders::SkyFragment),
      m_Stream(sizeof(ColouredVertex), {{3, offsetof(ColouredVertex, Position)},
                                        {4, offsetof(ColouredVertex, Colour)},
                                        {2, offsetof(ColouredVertex, Corner)}}) {
    glGenTextures(1, &m_ShadowMap);
    glBindTexture(GL_TEXTURE_2D, m_ShadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup through sampler2DShadow return the result of a depth comparison, 1 where the
    // reference is at or nearer than the stored depth, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_ShadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_ShadowMap, 0);
    // The framebuffer has depth only, so colour output and reading are switched off for it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &m_ShadowFramebuffer);
    glDeleteTextures(1, &m_ShadowMap);
}

void SceneRenderer::Draw(const Frame& frame, GLuint target) {
    Draw(frame, target, glm::ivec2(frame.ScreenSize));
}

void SceneRenderer::Draw(const Frame& frame, GLuint target, glm::ivec2 size) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    // Comes before the target is bound, because the shadow pass binds its own framebuffer and
    // viewport.
    if (frame.Sun && frame.Sun->Shadows) DrawShadowMap(frame);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glClearColor(frame.ClearColour.r, frame.ClearColour.g, frame.ClearColour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (std::size_t i = 0; i < frame.Cameras.size(); ++i) {
        const CameraView& view = frame.Cameras[i];
        // Each camera starts with empty depth, so a later one draws over the earlier ones whatever
        // their distances.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        if (i == 0) DrawSky(frame.Sky, view);
        glDepthMask(GL_TRUE);
        DrawMeshes(view.Opaque, view, frame);
        if (i == 0) DrawLines(frame.DebugLines, view);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against the opaque depth but write none, so they
        // do not cut each other out. They blend in the order of the lists, as nothing is sorted
        // here.
        glDepthMask(GL_FALSE);
        DrawMeshes(view.Transparent, view, frame);
        DrawParticles(view);
        // The depth mask also governs glClear, so writes must be on again before the next camera,
        // or the next frame, clears its depth.
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_BLEND);
}

// Renders the casters' depth as the sun sees it. The caller has checked that frame.Sun is set.
void SceneRenderer::DrawShadowMap(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, so that a lit surface
    // does not shadow itself. The lit shader's small depth bias works to the same end.
    glPolygonOffset(2, 4);
    m_Depth.Use();
    m_Depth.Set("uShadowMatrix", frame.Sun->ShadowMatrix);
    for (const MeshDraw& mesh : frame.ShadowCasters) {
        m_Depth.Set("uModel", mesh.World);
        m_Meshes.Draw(mesh.Mesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::DrawSky(const SkyDraw& sky, const CameraView& view) {
    // One triangle reaching to 3 covers the whole clip square: its long edge, x + y = 2, just
    // touches the corner (1, 1).
    constexpr std::array<Vec2, 3> corners{{{-1, -1}, {3, -1}, {-1, 3}}};
    // A point of the far plane is an affine function of its place on the
    // screen, so the corners' rays interpolate to every pixel's.
    const Mat4 clipToWorld = glm::inverse(ViewProjection(view));
    std::vector<ColouredVertex> vertices;
    for (const Vec2 corner : corners) {
        const Vec4 far = clipToWorld * Vec4(corner, 1, 1);
        vertices.push_back({Vec3(far) / far.w - view.Position, Color(1), corner});
    }
    // The sky lies at depth 1, which GL_LESS would reject against the cleared depth of 1. With the
    // test off nothing is written to depth either, so any mesh can cover it.
    glDisable(GL_DEPTH_TEST);
    m_Sky.Use();
    m_Sky.Set("uZenith", Vec3(sky.Zenith));
    m_Sky.Set("uHorizon", Vec3(sky.Horizon));
    m_Stream.Draw(GL_TRIANGLES, vertices);
    glEnable(GL_DEPTH_TEST);
}

// Draws a list with the lit program: the camera, light and fog uniforms are set once, the rest per
// mesh. It serves both opaque and transparent meshes; blending is up to Draw.
void SceneRenderer::DrawMeshes(const std::vector<MeshDraw>& meshes, const CameraView& view,
                               const Frame& frame) {
    if (meshes.empty()) return;
    m_Lit.Use();
    m_Lit.Set("uViewProjection", ViewProjection(view));
    m_Lit.Set("uEye", view.Position);
    m_Lit.Set("uAmbient", Vec3(frame.Ambient));
    const bool shadows = frame.Sun && frame.Sun->Shadows;
    // Without a sun its colour is black, which leaves the ambient light alone; the direction and
    // shadow matrix are then mere placeholders.
    m_Lit.Set("uSunColour", frame.Sun ? Vec3(frame.Sun->Colour) : Vec3(0));
    m_Lit.Set("uSunDirection", frame.Sun ? frame.Sun->Direction : -Axis::Up);
    m_Lit.Set("uShadows", shadows ? 1 : 0);
    m_Lit.Set("uShadowMatrix", frame.Sun ? frame.Sun->ShadowMatrix : Mat4(1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_ShadowMap);
    m_Lit.Set("uShadowMap", 0);
    m_Lit.Set("uFog", frame.Fog.Enabled ? 1 : 0);
    m_Lit.Set("uFogColour", Vec3(frame.Fog.Colour));
    m_Lit.Set("uFogStart", frame.Fog.Start);
    m_Lit.Set("uFogEnd", frame.Fog.End);
    for (const MeshDraw& mesh : meshes) {
        m_Lit.Set("uModel", mesh.World);
        // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2
        // turns the normal (1, 1, 0) into (0.5, 1, 0). World has to be invertible for this.
        m_Lit.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(mesh.World))));
        m_Lit.Set("uTint", mesh.Tint);
        // A glowing mesh shows its plain tint; the shader returns before light and fog.
        m_Lit.Set("uGlow", mesh.Glow ? 1 : 0);
        m_Meshes.Draw(mesh.Mesh);
    }
}

void SceneRenderer::DrawParticles(const CameraView& view) {
    if (view.Particles.empty()) return;
    constexpr std::array<Vec2, 6> corners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
    std::vector<ColouredVertex> vertices;
    vertices.reserve(view.Particles.size() * corners.size());
    for (const ParticleDraw& particle : view.Particles) {
        // Size is the spot's full width. At Size 2 the corners lie 1 along Right and 1 along Up
        // from the centre, and the shader fades the spot out at radius 1.
        const float half = particle.Size / 2;
        for (const Vec2 corner : corners)
            vertices.push_back(
                {particle.Position + (view.Right * corner.x + view.Up * corner.y) * half,
                 particle.Tint, corner});
    }
    m_Coloured.Use();
    m_Coloured.Set("uViewProjection", ViewProjection(view));
    m_Stream.Draw(GL_TRIANGLES, vertices);
}

void SceneRenderer::DrawLines(const std::vector<LineDraw>& lines, const CameraView& view) {
    if (lines.empty()) return;
    std::vector<ColouredVertex> vertices;
    vertices.reserve(lines.size() * 2);
    for (const LineDraw& line : lines) {
        // A zero corner puts the whole line at the centre of the shader's spot, where nothing
        // fades.
        vertices.push_back({line.From, line.Colour, Vec2(0)});
        vertices.push_back({line.To, line.Colour, Vec2(0)});
    }
    m_Coloured.Use();
    m_Coloured.Set("uViewProjection", ViewProjection(view));
    m_Stream.Draw(GL_LINES, vertices);
}

}  // namespace Engine::Window
