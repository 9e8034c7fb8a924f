/*
 * Gathers the enabled renderers and the playing effects once, then passes them through each camera
 * in draw order to fill that camera's own sorted lists. The same camera order decides where the
 * sun's shadow box lies, so the cameras are fetched before the light is handled. Settings supply
 * the sky and fog first and an enabled sky component then overrides them. UI items are turned into
 * clip-space corners last, with sprite names resolved to files, so the finished frame holds no
 * pointers into the scene.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraList.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/Sprites.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

// The result follows the order of the scene's roots, and that order decides which sky or light is
// the first one BuildFrame picks. The pointers are borrowed from the scene, so they serve only
// while the frame is being built.
template <class T>
std::vector<T*> EnabledInScene(const Scene& scene) {
    std::vector<T*> found;
    for (const Object* root : scene.Roots())
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->Enabled()) found.push_back(component);
    return found;
}

// Farthest first along the camera's view axis.
template <class T>
void SortFarthestFirst(std::vector<T>& draws, const Mat4& view, Vec3 (*position)(const T&)) {
    // View-space z grows with distance here, so depths 2, 9 and 5 come out as 9, 5, 2, and
    // blending then lays near things over far ones. The stable sort keeps draws of equal depth in
    // the order they were gathered, so they don't swap from frame to frame.
    std::ranges::stable_sort(draws, std::greater<>(),
                             [&](const T& d) { return (view * Vec4(position(d), 1)).z; });
}

// The fourth column of the world matrix is the translation, so a large mesh is sorted by its
// origin and not by its nearest face.
Vec3 MeshCentre(const MeshDraw& d) {
    return Vec3(d.World[3]);
}
Vec3 ParticleCentre(const ParticleDraw& d) {
    return d.Position;
}

struct SceneContent {
    std::vector<MeshRenderer*> Renderers;
    std::vector<ParticleEffect*> Effects;
};

CameraView ViewOf(const Camera& camera, Vec2 screen, const SceneContent& content,
                  Materials& materials) {
    const Transform& transform = camera.GetTransform();
    CameraView view;
    view.View = camera.ViewMatrix();
    view.Projection = camera.ProjectionMatrix(screen);
    view.Position = transform.Position();
    view.Right = transform.Right();
    view.Up = transform.Up();
    for (const MeshRenderer* renderer : content.Renderers) {
        if (!camera.DrawsLayer(renderer->GetObject().Layer())) continue;
        const Material& material = materials.Find(renderer->Material);
        // An opaque material's alpha is forced to 1, so whatever alpha its tint carries has no
        // effect.
        const MeshDraw draw{renderer->Mesh, renderer->GetTransform().LocalToWorld(),
                            material.Transparent ? material.Tint : Color(Vec3(material.Tint), 1),
                            material.Glow};
        (material.Transparent ? view.Transparent : view.Opaque).push_back(draw);
    }
    for (const ParticleEffect* effect : content.Effects) {
        if (!camera.DrawsLayer(effect->GetObject().Layer())) continue;
        for (const Particle& p : effect->Live()) {
            // Alpha falls in a straight line over the particle's life: age 1.5 of a lifetime of 2
            // gives 0.25, so a colour alpha of 0.8 is drawn as 0.2. A lifetime of 0 gives a fade
            // of 0 instead of a division by zero.
            const float fade = p.Lifetime > 0 ? 1 - p.Age / p.Lifetime : 0;
            view.Particles.push_back(
                {p.Position, effect->Size, {Vec3(p.Colour), p.Colour.a * fade}});
        }
    }
    // Sorting waits until every effect has added its particles, so those of different effects
    // interleave by depth. Meshes and particles stay two separate lists and are not ordered
    // against each other.
    SortFarthestFirst(view.Transparent, view.View, &MeshCentre);
    SortFarthestFirst(view.Particles, view.View, &ParticleCentre);
    return view;
}

SunDraw SunOf(const Light& light, const std::vector<Camera*>& cameras) {
    SunDraw sun;
    sun.Direction = SafeNormalize(light.Direction());
    // A light without a usable direction shines straight down, since the view matrix below needs
    // an eye apart from its focus.
    if (sun.Direction == Vec3(0)) sun.Direction = -Axis::Up;
    sun.Colour = Color(Vec3(light.Colour) * light.Intensity, 1);
    sun.Shadows = light.Shadows == LightShadows::Soft;
    Vec3 focus(0);
    if (!cameras.empty()) {
        const Transform& eye = cameras.front()->GetTransform();
        focus = eye.Position() + eye.Forward() * ShadowAhead;
    }
    // A look-at matrix breaks down when its up vector is parallel to the view direction, so a sun
    // within about 8 degrees of vertical uses the forward axis instead.
    const Vec3 up = std::abs(sun.Direction.y) > 0.99f ? Axis::Forward : Axis::Up;
    // With a ShadowRadius of 30 the box is 60 wide and 120 deep; the eye stands 60 back from the
    // focus, which puts the focus halfway through the depth.
    const float depth = ShadowRadius * 4;
    const Mat4 view = glm::lookAtLH(focus - sun.Direction * (depth / 2), focus, up);
    sun.ShadowMatrix =
        glm::orthoLH_NO(-ShadowRadius, ShadowRadius, -ShadowRadius, ShadowRadius, 0.0f, depth) *
        view;
    return sun;
}

std::vector<LineDraw> DebugLinesOf(const App& app) {
    std::vector<LineDraw> lines;
    if (const PhysicsWorld* physics = app.FindModule<PhysicsWorld>())
        for (const DebugLine& line : physics->DebugLines())
            lines.push_back({line.From, line.To, line.Colour});
    if (const Navigation* navigation = app.FindModule<Navigation>()) {
        const std::vector<Vec3> points = navigation->DebugLines();
        // Points come in pairs, one line to each; writing the test as i + 1 drops an unpaired last
        // point and stays correct for an empty list, where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            lines.push_back({points[i], points[i + 1], NavigationLineColour});
    }
    return lines;
}

// Pixels to clip space, flat: UI quads are drawn in order, not by depth.
Mat4 PixelsToClip(Vec2 screen) {
    Mat4 m = glm::orthoLH_NO(0.0f, std::max(screen.x, 1.0f), 0.0f, std::max(screen.y, 1.0f), -1.0f,
                             1.0f);
    // Clearing the z scale puts every corner at clip depth 0, so an item with a large z is not cut
    // off by the near or far plane.
    m[2][2] = 0;
    return m;
}

// The UI lays out on the screen Input reports; a frame of another size (a
// scaled screenshot) shows the same picture, so only clip rects need scaling.
UiDraw UiDrawOf(const DrawItem& item, Vec2 uiScreen, Vec2 frameScreen, Sprites* sprites) {
    const Camera* camera = item.Root ? item.Root->Projection().Through : nullptr;
    const Mat4 toClip =
        camera ? camera->ProjectionMatrix(uiScreen) * camera->ViewMatrix() : PixelsToClip(uiScreen);
    UiDraw draw;
    for (std::size_t i = 0; i < item.Corners.size(); ++i)
        draw.Corners[i] = toClip * Vec4(item.Corners[i], 1);
    draw.Local = item.LocalRect;
    if (item.Clip) {
        // Corners are already independent of the frame's size, but clip rects are in pixels: a UI
        // screen of 800x600 in a 1600x1200 frame has scale 2, so a clip at 100 of size 50 moves to
        // 200 with size 100. The floor of 1 prevents division by zero.
        const Vec2 scale = frameScreen / glm::max(uiScreen, Vec2(1));
        draw.Clip = UiRect{item.Clip->Min * scale, item.Clip->Size * scale};
    }
    const auto find = [&](const std::string& name) {
        return sprites && !name.empty() ? sprites->Find(name) : nullptr;
    };
    if (const auto* image = std::get_if<ImageDraw>(&item.Content)) {
        const SpriteInfo* sprite = find(image->Sprite);
        draw.Tint = item.Tint;
        draw.Texture = sprite ? sprite->File.string() : "";
        draw.Triangles = ImageTriangles(*image, item.LocalRect, sprite);
    } else {
        const auto& text = std::get<TextDraw>(item.Content);
        const SpriteInfo* sheet = find(text.SpriteSheet);
        draw.Text = UiText{text.Runs, text.Alignment, sheet ? sheet->File.string() : "",
                           sheet ? sheet->Cells : std::vector<UiRect>{}};
    }
    return draw;
}

}  // namespace

std::vector<Camera*> CamerasInDrawOrder(const Scene& scene) {
    return CameraList::Of(scene.GetApp()).InDrawOrder();
}

Frame BuildFrame(App& app, Vec2 screenSize, bool debugLines) {
    const Scene& scene = app.GetScene();
    const RenderSettings& settings = RenderSettings::Of(app);
    Materials& materials = Materials::Of(app);

    Frame frame;
    frame.ScreenSize = screenSize;
    frame.ClearColour = settings.Clear;
    frame.Ambient = settings.Ambient;
    frame.Fog = {settings.Fog.Enabled, settings.Fog.Colour, settings.Fog.Start, settings.Fog.End};
    frame.Sky = {settings.Sky.Zenith, settings.Sky.Horizon};
    if (const std::vector<Sky*> skies = EnabledInScene<Sky>(scene); !skies.empty()) {
        const Sky& sky = *skies.front();
        frame.Sky = {sky.Zenith, sky.Horizon};
        frame.Fog.Colour = sky.FogColour;
        frame.Fog.Start = sky.FogStart;
        // The end is never allowed before the start: a start of 40 with an end of 10 gives 40 for
        // both. Whether fog is on at all still comes from the settings.
        frame.Fog.End = std::max(sky.FogEnd, sky.FogStart);
    }

    SceneContent content;
    content.Renderers = EnabledInScene<MeshRenderer>(scene);
    if (const Particles* particles = app.FindModule<Particles>())
        content.Effects = particles->Playing();

    const std::vector<Camera*> cameras = CamerasInDrawOrder(scene);
    for (const Camera* camera : cameras)
        frame.Cameras.push_back(ViewOf(*camera, screenSize, content, materials));

    if (const std::vector<Light*> lights = EnabledInScene<Light>(scene); !lights.empty()) {
        frame.Sun = SunOf(*lights.front(), cameras);
        // Casters ignore the cameras' layers, so a mesh that no camera draws can still be listed
        // here.
        for (const MeshRenderer* renderer : content.Renderers)
            if (renderer->CastShadows && !materials.Find(renderer->Material).Transparent)
                frame.ShadowCasters.push_back(
                    {renderer->Mesh, renderer->GetTransform().LocalToWorld(), Color(1)});
    }
    if (debugLines) frame.DebugLines = DebugLinesOf(app);

    if (Ui* ui = app.FindModule<Ui>()) {
        // Without the Resources module sprites are not looked up, and images keep an empty
        // texture.
        Sprites* sprites = app.FindModule<Resources>() ? &Sprites::Of(app) : nullptr;
        for (const DrawItem& item : ui->BuildDrawList())
            frame.Ui.push_back(UiDrawOf(item, ui->ScreenSize(), screenSize, sprites));
    }
    return frame;
}

}  // namespace Engine
