#pragma once
// One frame as the window draws it: everything resolved from the scene
// (matrices, colours, files, sorted lists), so drawing needs nothing else.
// Built by BuildFrame (FrameBuilder.h); plain data, read by the window library.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Engine {

struct MeshDraw {
    MeshKind Mesh = MeshKind::Box;
    Mat4 World{1};
    Color Tint{1};
    bool Glow = false;  // unlit: the tint as it is
};

struct ParticleDraw {
    Vec3 Position{0};
    float Size = 0;
    Color Tint{1};
};

struct LineDraw {
    Vec3 From{0};
    Vec3 To{0};
    Color Colour{1};
};

// What one camera shows, drawn over the cameras before it: the frame starts
// cleared to its colour, and each camera starts with a cleared depth.
struct CameraView {
    Mat4 View{1};
    Mat4 Projection{1};  // to OpenGL clip space
    Vec3 Position{0};
    Vec3 Right = Axis::Right;  // the camera's axes, for billboards
    Vec3 Up = Axis::Up;
    std::vector<MeshDraw> Opaque;
    std::vector<MeshDraw> Transparent;    // farthest first
    std::vector<ParticleDraw> Particles;  // farthest first
};

struct SunDraw {
    Vec3 Direction{0, -1, 0};  // unit, the way the light travels
    Color Colour{1};           // times intensity
    bool Shadows = false;
    Mat4 ShadowMatrix{1};  // world to the shadow map's clip space
};

struct FogDraw {
    bool Enabled = false;
    Color Colour{1};
    float Start = 0;
    float End = 1;
};

struct SkyDraw {
    Color Zenith{1};
    Color Horizon{1};
};

// A corner of an image's triangles, in the element's own rect coordinates.
struct UiVertex {
    Vec2 Position{0};
    Vec2 Uv{0};
};

struct UiText {
    std::vector<TextRun> Runs;
    TextAlignment Alignment = TextAlignment::MiddleCenter;
    std::string SheetFile;           // the sprite sheet's PNG; empty without one
    std::vector<UiRect> SheetCells;  // texture coordinates of its sprites
};

struct UiDraw {
    // The rect's corners in clip space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec4, 4> Corners{};
    UiRect Local;                // the rect in its own coordinates
    std::optional<UiRect> Clip;  // pixels from the bottom-left
    Color Tint{1};
    std::string Texture;              // an image's PNG; empty draws a plain colour
    std::vector<UiVertex> Triangles;  // an image's
    std::optional<UiText> Text;

    // Where a point of the rect lands in clip space; the corners span a
    // parallelogram, so the map is linear in homogeneous coordinates.
    Vec4 ToClip(Vec2 local) const {
        const Vec2 size = glm::max(Local.Size, Vec2(1e-6f));
        const Vec2 t = (local - Local.Min) / size;
        return Corners[0] + (Corners[3] - Corners[0]) * t.x + (Corners[1] - Corners[0]) * t.y;
    }
};

struct Frame {
    Vec2 ScreenSize{0};  // pixels
    Color ClearColour{0, 0, 0, 1};
    Color Ambient{0};
    std::optional<SunDraw> Sun;
    std::vector<MeshDraw> ShadowCasters;
    FogDraw Fog;
    SkyDraw Sky;                       // behind the first camera's view
    std::vector<CameraView> Cameras;   // in depth order
    std::vector<LineDraw> DebugLines;  // drawn through the first camera
    std::vector<UiDraw> Ui;            // in draw order
};

}  // namespace Engine
