/*
 * Builds frames out of small scenes and checks the plain data that results: the draws of each
 * camera, the sun and its shadows, fog, sky, debug lines and UI. A Frame is a snapshot, so a test
 * that changes the scene calls Build again before looking at the effect. FrameBuilderTest
 * registers the materials that the renderers refer to by name, and FrameBuilderUiTest adds a
 * canvas and a sprite on disk to the same base.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Color;
using Engine::Frame;
using Engine::MeshRenderer;
using Engine::Vec2;
using Engine::Vec3;

constexpr Vec2 Screen{540, 960};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Glass{0.5f, 0.5f, 1, 0.3f};

class FrameBuilderTest : public RenderFixture {
protected:
    FrameBuilderTest() {
        Engine::Materials& materials = Engine::Materials::Of(app);
        // A material is its tint, then whether it is transparent, then optionally whether it
        // glows. The second value decides between the Opaque and Transparent lists.
        materials.Set("Red", {Red, false});
        materials.Set("Glass", {Glass, true});
    }

    Frame Build(bool debugLines = false) { return Engine::BuildFrame(app, Screen, debugLines); }
};

TEST_F(FrameBuilderTest, SwappingARenderersMaterialChangesHowItDraws) {
    AddCamera("Camera");
    MeshRenderer& renderer = AddRenderer("Gun", "Red");
    Frame frame = Build();
    ASSERT_EQ(frame.Cameras.size(), 1u);
    ASSERT_EQ(frame.Cameras[0].Opaque.size(), 1u);
    EXPECT_EQ(frame.Cameras[0].Opaque[0].Tint, Red);

    // A new name is enough, since the next Build looks the material up by it.
    renderer.Material = "Glass";
    frame = Build();
    EXPECT_TRUE(frame.Cameras[0].Opaque.empty());
    ASSERT_EQ(frame.Cameras[0].Transparent.size(), 1u);
    EXPECT_EQ(frame.Cameras[0].Transparent[0].Tint, Glass);
    EXPECT_FALSE(frame.Cameras[0].Transparent[0].Glow);

    // Glowing does not make a material transparent: the draw stays in the Opaque list and only
    // carries the flag.
    Engine::Materials::Of(app).Set("Flash", {Red, false, true});
    renderer.Material = "Flash";
    frame = Build();
    ASSERT_EQ(frame.Cameras[0].Opaque.size(), 1u);
    EXPECT_TRUE(frame.Cameras[0].Opaque[0].Glow);
}

TEST_F(FrameBuilderTest, SettingTheMaterialOfATreeReachesHiddenRenderersToo) {
    MeshRenderer& body = AddRenderer("Zombie", "Default");
    Engine::Object& arm = scene.CreateObject("Arm", &body.GetObject());
    MeshRenderer& armRenderer = arm.AddComponent<MeshRenderer>();
    // Switched off before the material is set, so the call has to reach an inactive child.
    arm.SetActive(false);

    Engine::SetMaterialInChildren(body.GetObject(), "Red");
    EXPECT_EQ(body.Material, "Red");
    EXPECT_EQ(armRenderer.Material, "Red");
}

TEST_F(FrameBuilderTest, HiddenRenderersAreNotDrawn) {
    AddCamera("Camera");
    AddRenderer("Shown", "Red");
    AddRenderer("Disabled", "Red").SetEnabled(false);
    AddRenderer("Inactive", "Red").GetObject().SetActive(false);

    const Frame frame = Build();
    ASSERT_EQ(frame.Cameras[0].Opaque.size(), 1u);
    // The fourth column of the world matrix is the position.
    EXPECT_EQ(Vec3(frame.Cameras[0].Opaque[0].World[3]), Vec3(0));
}

TEST_F(FrameBuilderTest, CamerasDrawInDepthOrderWhatTheirMasksAllow) {
    // Added first but with the greater depth, so it comes second only if the cameras are really
    // sorted.
    Engine::Camera& chest = AddCamera("ChestCamera", {0, 0, -10}, 5);
    // One bit for each layer: this camera sees layer 9 and nothing else, while Main sees
    // everything except layer 9.
    chest.CullingMask = 1 << 9;
    Engine::Camera& main = AddCamera("Main", {0, 0, -10}, -1);
    main.CullingMask = ~(1 << 9);
    // Its depth of 0 would put it between the other two if disabled cameras were counted.
    AddCamera("Disabled", {0, 0, -10}, 0).SetEnabled(false);
    AddRenderer("World", "Red");
    AddRenderer("Chest", "Red", {0, 1, 0}).GetObject().SetLayer(9);

    const Frame frame = Build();
    ASSERT_EQ(frame.Cameras.size(), 2u);
    ASSERT_EQ(frame.Cameras[0].Opaque.size(), 1u);
    EXPECT_EQ(Vec3(frame.Cameras[0].Opaque[0].World[3]), Vec3(0));
    ASSERT_EQ(frame.Cameras[1].Opaque.size(), 1u);
    EXPECT_EQ(Vec3(frame.Cameras[1].Opaque[0].World[3]), Vec3(0, 1, 0));
    EXPECT_EQ(frame.Cameras[0].Projection, main.ProjectionMatrix(Screen));
}

// The draw order is kept as cameras come and go, not found by walking the
// scene; cameras of one depth still come in scene order, whenever they were
// switched on.
TEST_F(FrameBuilderTest, TheDrawOrderFollowsCamerasSwitchedOnAndOffInSceneOrderAtOneDepth) {
    Engine::Camera& a = AddCamera("A");
    Engine::Camera& b = AddCamera("B");
    Engine::Camera& last = AddCamera("Last", {0, 0, -10}, -1);
    // Created after B but placed under A. Scene order follows the tree, parent before child, so
    // Mount is expected ahead of B.
    Engine::Object& mount = scene.CreateObject("Mount", &a.GetObject());
    Engine::Camera& underA = mount.AddComponent<Engine::Camera>();
    // Asks for the order afresh at each call, so each check sees the changes made just before it.
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Engine::Camera* camera : Engine::CamerasInDrawOrder(scene))
            names.push_back(camera->GetObject().Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(order(), (Names{"Last", "A", "Mount", "B"}));

    // Disabling the component takes out A alone; its child Mount keeps drawing. Switching off the
    // whole object further down takes Mount out as well.
    a.SetEnabled(false);
    EXPECT_EQ(order(), (Names{"Last", "Mount", "B"}));
    a.SetEnabled(true);
    EXPECT_EQ(order(), (Names{"Last", "A", "Mount", "B"}));

    a.GetObject().SetActive(false);
    EXPECT_EQ(order(), (Names{"Last", "B"}));
    a.GetObject().SetActive(true);
    // Depth is a plain field, so the order has to notice a new value without being told.
    b.Depth = -2;
    EXPECT_EQ(order(), (Names{"B", "Last", "A", "Mount"}));

    underA.SetEnabled(false);
    // The camera must be gone from the order at once, without a frame in between. The reference
    // last is not valid after this line.
    scene.DestroyImmediate(last.GetObject());
    EXPECT_EQ(order(), (Names{"B", "A"}));
}

TEST_F(FrameBuilderTest, TransparentMeshesAndParticlesDrawFarthestFirst) {
    AddCamera("Camera");
    // Added out of order on purpose. The view is along +Z, so the greatest z is the farthest and
    // has to be drawn first.
    for (const float z : {2.0f, 8.0f, 5.0f}) AddRenderer("Glass", "Glass", {0, 0, z});
    Engine::Object& smoke = scene.CreateObject("Smoke");
    auto& effect = smoke.AddComponent<Engine::ParticleEffect>();
    // One burst and no steady emission keep the count at exactly 20, and the wide spread gives the
    // particles different depths to sort.
    effect.Burst = 20;
    effect.EmissionRate = 0;
    effect.Spread = 180;
    // Comes after the fields are set, so that the burst goes off with these values.
    effect.Restart();
    Step(10);

    const Frame frame = Build();
    const auto& glass = frame.Cameras[0].Transparent;
    ASSERT_EQ(glass.size(), 3u);
    EXPECT_EQ(glass[0].World[3].z, 8);
    EXPECT_EQ(glass[1].World[3].z, 5);
    EXPECT_EQ(glass[2].World[3].z, 2);
    const auto& particles = frame.Cameras[0].Particles;
    ASSERT_EQ(particles.size(), 20u);
    for (std::size_t i = 1; i < particles.size(); ++i)
        EXPECT_GE(particles[i - 1].Position.z, particles[i].Position.z);
    // Ten frames into a one-second life, each has faded a little.
    EXPECT_LT(particles[0].Tint.a, 1);
    EXPECT_GT(particles[0].Tint.a, 0.8f);
}

TEST_F(FrameBuilderTest, TheFirstEnabledLightIsTheSunAndCastsTheOpaqueCastersShadows) {
    AddCamera("Camera");
    Engine::Object& off = scene.CreateObject("Off");
    // Created before the real sun, so it would be picked if disabled lights were not passed over.
    off.AddComponent<Engine::Light>().SetEnabled(false);
    Engine::Object& sun = scene.CreateObject("Sun");
    // A quarter turn about X tips the forward axis from +Z to straight down, the direction
    // expected below.
    sun.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& light = sun.AddComponent<Engine::Light>();
    light.Colour = {1, 0.5f, 0.25f, 1};
    light.Intensity = 2;
    AddRenderer("Caster", "Red");
    AddRenderer("Glass", "Glass");
    AddRenderer("Floor", "Red").CastShadows = false;

    Frame frame = Build();
    ASSERT_TRUE(frame.Sun);
    EXPECT_NEAR(glm::distance(frame.Sun->Direction, Vec3(0, -1, 0)), 0, 1e-5f);
    // The colour is multiplied by the intensity: 1, 0.5 and 0.25 times 2 give 2, 1 and 0.5. Alpha
    // stays 1.
    EXPECT_EQ(frame.Sun->Colour, Color(2, 1, 0.5f, 1));
    EXPECT_TRUE(frame.Sun->Shadows);
    // Only Caster counts: Glass is transparent, and Floor has its shadows turned off.
    EXPECT_EQ(frame.ShadowCasters.size(), 1u);

    light.Shadows = Engine::LightShadows::None;
    frame = Build();
    EXPECT_FALSE(frame.Sun->Shadows);
    light.SetEnabled(false);
    // With both lights disabled the frame has no sun at all, unlike the step before, where it only
    // lost its shadows.
    EXPECT_FALSE(Build().Sun);
}

TEST_F(FrameBuilderTest, TheShadowMapCoversTheGroundAheadOfTheCamera) {
    AddCamera("Camera", {0, 5, 0});
    scene.CreateObject("Sun").AddComponent<Engine::Light>().GetTransform().SetEulerAngles(
        {60, 20, 0});
    const Frame frame = Build();
    ASSERT_TRUE(frame.Sun);
    // Points straight ahead, to the right, and to the left farther out and a little above the
    // ground.
    for (const Vec3 point : {Vec3(0, 0, Engine::ShadowAhead), Vec3(10, 0, 10), Vec3(-10, 2, 30)}) {
        // A point lies inside the shadow map when each of its coordinates, after the division by
        // w, is between -1 and 1.
        const Engine::Vec4 clip = frame.Sun->ShadowMatrix * Engine::Vec4(point, 1);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(Vec3(clip) / clip.w), Vec3(1))))
            << point.x << " " << point.z;
    }
}

TEST_F(FrameBuilderTest, FogAndColoursComeFromTheRenderSettings) {
    Engine::RenderSettings& settings = Engine::RenderSettings::Of(app);
    // Whether fog is drawn, then its colour, start and end.
    settings.Fog = {false, {0.1f, 0.2f, 0.3f, 1}, 5, 50};
    settings.Clear = {0, 0, 0.5f, 1};
    settings.Ambient = {0.2f, 0.2f, 0.2f, 1};

    const Frame frame = Build();
    EXPECT_FALSE(frame.Fog.Enabled);
    EXPECT_EQ(frame.Fog.Colour, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(frame.Fog.End, 50);
    EXPECT_EQ(frame.ClearColour, settings.Clear);
    EXPECT_EQ(frame.Ambient, settings.Ambient);
    EXPECT_EQ(frame.ScreenSize, Screen);
}

TEST_F(FrameBuilderTest, ALevelsSkyReplacesTheSettingsColoursButNotWhetherFogIsDrawn) {
    Engine::RenderSettings& settings = Engine::RenderSettings::Of(app);
    // With no Sky in the scene the settings' own colours are used, and the same holds again once
    // the Sky is disabled at the end.
    EXPECT_EQ(Build().Sky.Zenith, settings.Sky.Zenith);

    // Turned off in the settings before the Sky brings its own fog colour and distances, to show
    // that those do not turn it on again.
    settings.Fog.Enabled = false;
    Engine::Sky& sky = scene.CreateObject("Level").AddComponent<Engine::Sky>();
    sky.Zenith = {0.9f, 0.5f, 0.3f, 1};
    sky.Horizon = {1, 0.8f, 0.6f, 1};
    sky.FogColour = {1, 0.8f, 0.6f, 1};
    sky.FogStart = 10;
    sky.FogEnd = 4;  // before its start: the fog ends where it starts
    Frame frame = Build();
    EXPECT_EQ(frame.Sky.Zenith, sky.Zenith);
    EXPECT_EQ(frame.Sky.Horizon, sky.Horizon);
    EXPECT_EQ(frame.Fog.Colour, sky.FogColour);
    EXPECT_EQ(frame.Fog.Start, 10);
    // The later of the two distances is used: of 10 and 4 that is 10, so the fog never has a
    // negative depth.
    EXPECT_EQ(frame.Fog.End, 10);
    EXPECT_FALSE(frame.Fog.Enabled);

    sky.SetEnabled(false);
    EXPECT_EQ(Build().Sky.Horizon, settings.Sky.Horizon);
}

TEST_F(FrameBuilderTest, DebugLinesShowTheCollidersOnlyWhenAskedFor) {
    AddCamera("Camera");
    // The wall has a collider and no body, so its lines are expected in the Static colour.
    scene.CreateObject("Wall").AddComponent<Engine::BoxCollider>();
    EXPECT_TRUE(Build(false).DebugLines.empty());

    const Frame frame = Build(true);
    ASSERT_FALSE(frame.DebugLines.empty());
    for (const Engine::LineDraw& line : frame.DebugLines)
        EXPECT_EQ(line.Colour, Engine::DebugColors::Static);
}

class FrameBuilderUiTest : public FrameBuilderTest {
protected:
    // The length of the header is passed along because the text holds zero bytes, and a plain C
    // string would end at the first of them.
    FrameBuilderUiTest() {
        // A PNG header is all the sprite table reads.
        folder.Write("Sprites/Ui/Panel.png",
                     std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24));
        // A border on all four sides is what lets a sliced image fall into nine parts.
        folder.Write("Sprites/Ui/Panel.json", R"({"Border": [10, 10, 10, 10]})");
        // The same size that Build passes to BuildFrame, so the layout and the frame agree on the
        // screen.
        Engine::Input::Of(app).SetScreenSize(Screen);
        canvas.AddComponent<Engine::Canvas>();
    }

    Engine::Object& AddElement(const std::string& name, Engine::Object& parent, Vec2 size) {
        Engine::Object& object = scene.CreateObject(name, &parent);
        object.AddComponent<Engine::RectTransform>().SizeDelta = size;
        return object;
    }

    // Initialised before the constructor's body runs, which is why the Canvas component can be
    // added there. The scene belongs to the base class and exists by then.
    Engine::Object& canvas = scene.CreateObject("Canvas");
};

TEST_F(FrameBuilderUiTest, AnImageBecomesItsSpritesTrianglesOverItsRect) {
    auto& image = AddElement("Panel", canvas, {200, 100}).AddComponent<Engine::Image>();
    image.Sprite = "Ui/Panel";
    image.Type = Engine::ImageType::Sliced;
    image.Tint = Red;

    const Frame frame = Build();
    ASSERT_EQ(frame.Ui.size(), 1u);
    const Engine::UiDraw& draw = frame.Ui[0];
    EXPECT_EQ(draw.Texture, (folder.Path() / "Sprites/Ui/Panel.png").string());
    EXPECT_EQ(draw.Tint, Red);
    // Nine parts of two triangles each, with six corners to a part: 54 in all.
    EXPECT_EQ(draw.Triangles.size(), 9u * 6u);
    EXPECT_FALSE(draw.Text);
    // A centred rect on a screen-space canvas lands round the middle of clip space.
    const Engine::Vec4 middle = draw.ToClip(draw.Local.Center());
    EXPECT_NEAR(middle.x / middle.w, 0, 1e-4f);
    EXPECT_NEAR(middle.y / middle.w, 0, 1e-4f);
    // The rect is narrower than the screen, so its right side falls between the middle at 0 and
    // the edge at 1.
    const Engine::Vec4 corner = draw.ToClip(draw.Local.Max());
    EXPECT_GT(corner.x / corner.w, 0);
    EXPECT_LT(corner.x / corner.w, 1);
}

TEST_F(FrameBuilderUiTest, TextsKeepTheirRunsAndClipsScaleWithTheFrame) {
    Engine::Object& mask = AddElement("Mask", canvas, {300, 300});
    // The mask still clips but does not draw its own image, which leaves the label as the only
    // draw.
    mask.AddComponent<Engine::Mask>().ShowMaskGraphic = false;
    mask.AddComponent<Engine::Image>();
    // Wider than the mask, so it needs clipping. The bold tag splits the text into two runs.
    AddElement("Label", mask, {500, 100}).AddComponent<Engine::Text>().Value = "Level <b>7</b>";

    const Frame normal = Build();
    ASSERT_EQ(normal.Ui.size(), 1u);
    ASSERT_TRUE(normal.Ui[0].Text);
    EXPECT_EQ(normal.Ui[0].Text->Runs.size(), 2u);
    ASSERT_TRUE(normal.Ui[0].Clip);

    // The same scene at twice the frame size: the clip is in the frame's pixels and doubles, while
    // the corners do not depend on the size and stay equal.
    const Frame twice = Engine::BuildFrame(app, Screen * 2.0f, false);
    ASSERT_TRUE(twice.Ui[0].Clip);
    EXPECT_EQ(twice.Ui[0].Clip->Min, normal.Ui[0].Clip->Min * 2.0f);
    EXPECT_EQ(twice.Ui[0].Clip->Size, normal.Ui[0].Clip->Size * 2.0f);
    EXPECT_EQ(twice.Ui[0].Corners, normal.Ui[0].Corners);
}

}  // namespace
}  // namespace RenderTest
