/*
 * Writes a prefab as JSON to a temporary folder, loads and instantiates it through the content
 * system, and compares the resulting components with the authored values. Registration has to come
 * before the content is installed and the template requested, because the registry is what gives
 * the JSON type names their meaning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/PresentationComponents.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/path/BezierPath.h"

using namespace Engine;

namespace {

// Follow and LookAt name a sibling object, and DefaultState names the second state in its list, so
// both need a lookup by name.
constexpr const char* Rig = R"({
    "name": "Rig",
    "components": [
        {"type": "Camera", "FieldOfView": 35, "NearClip": 0.1, "FarClip": 50, "CullingMask": 4, "Depth": 2},
        {"type": "BezierPath", "Points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]], "Normals": [[0, 1, 0], [1, 0, 0]]},
        {"type": "TimelinePlayer"}
    ],
    "children": [
        {"name": "Target"},
        {"name": "Eye", "components": [
            {"type": "VirtualCamera", "Priority": 7, "FieldOfView": 25, "Follow": "Target", "FollowOffset": [0, 1, 0],
             "LookAt": "Target"}
        ]},
        {"name": "Body", "components": [
            {"type": "Animator", "States": [{"Name": "Afraid", "Length": 1.5},
                                            {"Name": "Running", "Length": 0.8, "Loop": false}],
             "DefaultState": "Running"}
        ]}
    ]
})";

TEST(PresentationComponentsTest, TemplatesAuthorEveryField) {
    const std::filesystem::path content =
        std::filesystem::path(::testing::TempDir()) / "brisklet-presentation";
    std::filesystem::create_directories(content / "Prefabs");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // template is loaded.
    std::ofstream(content / "Prefabs" / "Rig.json") << Rig;
    ComponentRegistry registry;
    RegisterPresentationComponents(registry);
    App app;
    Resources& resources = InstallContent(app, content, registry);
    Object& rig = Instantiate(app.GetScene(), *resources.RequireTemplate("Prefabs/Rig"));
    std::filesystem::remove_all(content);

    const Camera& camera = *rig.GetComponent<Camera>();
    EXPECT_EQ(camera.FieldOfView, 35);
    EXPECT_EQ(camera.NearClip, 0.1f);
    EXPECT_EQ(camera.FarClip, 50);
    EXPECT_EQ(camera.CullingMask, 4);
    EXPECT_EQ(camera.Depth, 2);

    const BezierPath& path = *rig.GetComponent<BezierPath>();
    // The four control points are evenly spaced on a straight line from x = 0 to x = 3, so the
    // curve is exactly 3 long.
    EXPECT_NEAR(path.Length(), 3, 1e-5f);
    EXPECT_EQ(path.Normals.size(), 2u);
    // The rig gives this component no fields, so Asset keeps its default.
    EXPECT_EQ(rig.GetComponent<TimelinePlayer>()->Asset, "");

    const VirtualCamera& eye = *rig.Find("Eye")->GetComponent<VirtualCamera>();
    EXPECT_EQ(eye.Priority, 7);
    EXPECT_EQ(eye.FieldOfView, 25);
    // The name resolves to the Target inside this instance, the same object that Find returns.
    EXPECT_EQ(eye.Follow.Get(), rig.Find("Target"));
    EXPECT_EQ(eye.FollowOffset, Vec3(0, 1, 0));
    EXPECT_EQ(eye.LookAt.Get(), rig.Find("Target"));

    const Animator& body = *rig.Find("Body")->GetComponent<Animator>();
    // Running is listed after Afraid, so a player that simply took the first state would fail
    // here.
    EXPECT_EQ(body.CurrentState().Name, "Running");
    EXPECT_EQ(body.CurrentState().Length, 0.8f);
    EXPECT_FALSE(body.CurrentState().Loop);
}

}  // namespace
