/*
 * Builds object trees from templates and from live objects, and checks their references,
 * placement, hook order and behaviour on failure. A template is JSON text that Load writes to the
 * scratch folder and loads; its paths are resolved anew for each tree being made, so instances do
 * not share references. Creation hooks of active objects run inside the call, once the whole tree
 * exists, and append to the shared Hooks trail, which the fixture empties before each test. An
 * expected trail thus proves both the order and what each hook could already see.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"
#include "engine/core/Log.h"

using namespace Engine;
using namespace ContentTest;

namespace {

// Paths start at the root of the template, and an empty path is that root itself. A handle to a
// component type names an object and picks the component there, so "Arm" in Leader yields Arm's
// Spinner.
constexpr const char* Rig = R"({
    "name": "Rig",
    "components": [
        {"type": "Spinner", "Target": "Arm/Hand"},
        {"type": "Follower", "Leader": "Arm", "Waypoints": ["", "Arm/Hand"], "Crowd": ["Arm", ""]}
    ],
    "children": [{"name": "Arm", "components": [{"type": "Spinner", "Speed": 2}], "children": [{"name": "Hand"}]}]
})";

constexpr const char* Zombie = R"({
    "name": "Zombie",
    "components": [{"type": "Spinner", "Target": "Body/Head"}],
    "children": [{"name": "Body", "children": [{"name": "Head", "components": [{"type": "Spinner"}]}]}]
})";

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-4f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// A quaternion and its negative describe the same turn, so the absolute dot product is compared:
// it is 1 for equal rotations of either sign.
void ExpectSameRotation(Quat actual, Quat expected) {
    EXPECT_GT(std::abs(glm::dot(actual, expected)), 1 - 1e-5f);
}

class InstantiateTest : public ContentFixture {};

TEST_F(InstantiateTest, ReferencesPointAtTheNewObjects) {
    const Template& rig = Load("Prefabs/Rig", Rig);
    // Two instances of one template show that references are resolved per instance; a handle
    // shared between them would match only one root.
    Object& first = Instantiate(scene, rig);
    Object& second = Instantiate(scene, rig);
    for (Object* root : {&first, &second}) {
        Object* hand = root->Find("Arm/Hand");
        Spinner* armSpinner = root->Find("Arm")->GetComponent<Spinner>();
        EXPECT_EQ(root->GetComponent<Spinner>()->Target.Get(), hand);
        const Follower* follower = root->GetComponent<Follower>();
        EXPECT_EQ(follower->Leader.Get(), armSpinner);
        EXPECT_EQ(follower->Waypoints, (std::vector<Handle<Object>>{root, hand}));
        EXPECT_EQ(follower->Crowd,
                  (std::vector<Handle<Spinner>>{armSpinner, root->GetComponent<Spinner>()}));
        EXPECT_EQ(armSpinner->Speed, 2);
    }
}

TEST_F(InstantiateTest, ReferencesOfNestedTemplatesPointInsideTheirInstance) {
    folder.Write("Prefabs/Zombie.json", Zombie);
    const Template& level = Load("Levels/Level", R"({
        "name": "Level",
        "components": [{"type": "Follower", "Leader": "Z2/Body/Head", "Waypoints": ["Z1/Body"]}],
        "children": [{"template": "Prefabs/Zombie", "name": "Z1"}, {"template": "Prefabs/Zombie", "name": "Z2"}]
    })");
    Object& root = Instantiate(scene, level);
    // Target was authored as "Body/Head" inside Zombie, so it resolves from Z1 or Z2 and not from
    // the level's root.
    for (const char* zombie : {"Z1", "Z2"}) {
        Object* z = root.Find(zombie);
        EXPECT_EQ(z->GetComponent<Spinner>()->Target.Get(), z->Find("Body/Head")) << zombie;
    }
    const Follower* follower = root.GetComponent<Follower>();
    EXPECT_EQ(follower->Leader.Get(), root.Find("Z2/Body/Head")->GetComponent<Spinner>());
    EXPECT_EQ(follower->Waypoints.at(0).Get(), root.Find("Z1/Body"));
}

TEST_F(InstantiateTest, CreationHooksRunInsideTheCallInCreationOrderForActiveObjects) {
    const Template& t = Load("Prefabs/Crew", R"({
        "name": "Root",
        "components": [{"type": "Probe", "Label": "worker"}, {"type": "Spinner", "Target": "Sleeper"}],
        "children": [
            {"name": "Boss", "components": [{"type": "Probe", "Label": "boss", "Order": -10}]},
            {"name": "Sleeper", "active": false, "components": [{"type": "Probe", "Label": "sleeper"}]}
        ]
    })");
    Object& root = Instantiate(scene, t);
    // Boss has order -10 and goes first; the root's two components follow in authored order.
    // Sleeper is inactive, so its own hook waits, yet the Spinner can already point at it.
    EXPECT_EQ(Hooks(), (Trail{"boss:create", "worker:create", "spinner->Root/Sleeper"}));
    root.Find("Sleeper")->SetActive(true);
    EXPECT_EQ(Hooks().back(), "sleeper:create");
}

TEST_F(InstantiateTest, BuildSceneCreatesEveryRootInOneBatch) {
    const Template& level = Load("Scenes/Level", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "Label": "a"}, {"type": "Spinner", "Target": "B/Child"}]},
        {"name": "B", "components": [{"type": "Probe", "Label": "b", "Order": -1}], "children": [{"name": "Child"}]}
    ]})");
    BuildScene(scene, level);
    // A's Spinner refers to a child of B, a later root, so no hook may run until both roots exist.
    // With one shared batch, B's order of -1 also puts it ahead of A.
    EXPECT_EQ(Hooks(), (Trail{"b:create", "a:create", "spinner->B/Child"}));
    ASSERT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(scene.Roots()[1]->Name(), "B");
    // Instantiate returns a single root, so it refuses a template that holds a scene's list of
    // objects.
    EXPECT_THROW(Instantiate(scene, level), std::invalid_argument);
}

// Where each form puts the root: the parent stands at (10, 0, 0) turned 180 degrees.
struct PlacementCase {
    const char* Name;
    std::function<Object&(Object& parent)> Make;
    bool UnderParent;
    Vec3 Position;  // world
    float Yaw;      // world
};

void CheckPlacements(const std::vector<PlacementCase>& cases, Object& parent) {
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Object& made = c.Make(parent);
        EXPECT_EQ(made.Parent(), c.UnderParent ? &parent : nullptr);
        ExpectNear(made.GetTransform().Position(), c.Position);
        ExpectSameRotation(made.GetTransform().Rotation(), EulerToQuat({0, c.Yaw, 0}));
        // Scale comes from the source in all forms, even when a world pose is passed.
        ExpectNear(made.GetTransform().LocalScale(), Vec3(2));
    }
}

TEST_F(InstantiateTest, PlacementForms) {
    const Template& post = Load(
        "Prefabs/Post",
        R"({"name": "Post", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    Object& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPositionAndRotation({10, 0, 0}, EulerToQuat({0, 180, 0}));
    const Vec3 there{5, 0, 5};
    const Quat facing = EulerToQuat({0, 45, 0});
    // In the second row a 180 degree turn about y takes the local (1, 2, 3) to (-1, 2, -3), the
    // parent at (10, 0, 0) moves it to (9, 2, -3), and the yaw is 180 + 90 = 270. A given world
    // pose holds even under the parent.
    CheckPlacements(
        {
            {"own pose",
             [&](Object&) -> Object& { return Instantiate(scene, post); },
             false,
             {1, 2, 3},
             90},
            {"own pose under parent",
             [&](Object& p) -> Object& { return Instantiate(scene, post, p); },
             true,
             {9, 2, -3},
             270},
            {"world pose",
             [&](Object&) -> Object& { return Instantiate(scene, post, there, facing); }, false,
             there, 45},
            {"world pose under parent",
             [&](Object& p) -> Object& { return Instantiate(scene, post, there, facing, &p); },
             true, there, 45},
        },
        parent);
}

TEST_F(InstantiateTest, ClonePlacementForms) {
    Object& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({0, 0, -4});
    Object& original = scene.CreateObject("Original", &holder);
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalEulerAngles({0, 90, 0});
    original.GetTransform().SetLocalScale(Vec3(2));
    Object& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetPositionAndRotation({10, 0, 0}, EulerToQuat({0, 180, 0}));
    const Vec3 there{5, 0, 5};
    const Quat facing = EulerToQuat({0, 45, 0});
    // Without a parent the copy keeps the original's world position: the holder's (0, 0, -4) plus
    // the local (1, 2, 3) gives (1, 2, -1). Under a parent the local pose carries over instead, as
    // in the template case.
    CheckPlacements(
        {
            {"where the original stands",
             [&](Object&) -> Object& { return Instantiate(original); },
             false,
             {1, 2, -1},
             90},
            {"local pose under parent",
             [&](Object& p) -> Object& { return Instantiate(original, p); },
             true,
             {9, 2, -3},
             270},
            {"world pose", [&](Object&) -> Object& { return Instantiate(original, there, facing); },
             false, there, 45},
            {"world pose under parent",
             [&](Object& p) -> Object& { return Instantiate(original, there, facing, &p); }, true,
             there, 45},
        },
        parent);
}

TEST_F(InstantiateTest, CloneCopiesTheTreeAndRemapsReferencesInsideIt) {
    struct Unregistered : Component {};
    Object& outside = scene.CreateObject("Outside");
    Object& original = Instantiate(scene, Load("Prefabs/Rig", Rig));
    original.SetLayer(4);
    original.SetTag("Machine");
    original.GetComponent<Spinner>()->Speed = 99;
    original.GetComponent<Follower>()->Waypoints.emplace_back(outside);
    original.Find("Arm")->GetComponent<Spinner>()->SetEnabled(false);
    original.Find("Arm/Hand")->SetActive(false);
    // This class is not in the component registry, so the clone leaves it out and is expected to
    // log that instead of failing.
    original.AddComponent<Unregistered>();
    Object& holder = scene.CreateObject("Holder");
    Hooks().clear();
    Log::Capture log;

    Object& copy = Instantiate(original, holder);

    // The first path includes Holder, so the copy is already under its parent when hooks run. The
    // second entry is Arm's Spinner: disabling a component does not hold back its creation hook.
    EXPECT_EQ(Hooks(), (Trail{"spinner->Holder/Rig/Arm/Hand", "spinner->none"}));
    EXPECT_TRUE(log.Contains("leaves out a component of unregistered class"));
    EXPECT_EQ(copy.Name(), "Rig");
    EXPECT_EQ(copy.Layer(), 4);
    EXPECT_EQ(copy.Tag(), "Machine");
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    Object* hand = copy.Find("Arm/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->ActiveSelf());
    Spinner* armSpinner = copy.Find("Arm")->GetComponent<Spinner>();
    EXPECT_FALSE(armSpinner->Enabled());
    EXPECT_EQ(copy.GetComponent<Spinner>()->Speed, 99);
    EXPECT_EQ(copy.GetComponent<Spinner>()->Target.Get(), hand);
    const Follower* follower = copy.GetComponent<Follower>();
    EXPECT_EQ(follower->Leader.Get(), armSpinner);
    // Handles into the original tree now point at their counterparts in the copy, while the one to
    // Outside is kept.
    EXPECT_EQ(follower->Waypoints, (std::vector<Handle<Object>>{&copy, hand, &outside}));
    EXPECT_EQ(follower->Crowd,
              (std::vector<Handle<Spinner>>{armSpinner, copy.GetComponent<Spinner>()}));
    // The original is untouched.
    EXPECT_EQ(original.GetComponent<Spinner>()->Target.Get(), original.Find("Arm/Hand"));
}

TEST_F(InstantiateTest, CloneIntoItsOwnTreeCopiesTheTreeAsItWas) {
    Object& original = Instantiate(scene, Load("Prefabs/Rig", Rig));
    Object& hand = *original.Find("Arm/Hand");
    // The copy is attached inside the tree being copied. Were the children read after that, the
    // copy would contain itself; its own Hand having no children proves otherwise.
    Object& copy = Instantiate(original, hand);
    EXPECT_EQ(copy.Parent(), &hand);
    EXPECT_EQ(copy.Find("Arm/Hand")->ChildCount(), 0u);
    EXPECT_EQ(copy.GetComponent<Spinner>()->Target.Get(), copy.Find("Arm/Hand"));
}

TEST(CloneWithoutContentTest, NeedsTheResourcesModule) {
    App app;
    const Object& lone = app.GetScene().CreateObject("Lone");
    EXPECT_THROW(Instantiate(lone), std::logic_error);
}

// The catalogue instantiates every level: a creation hook that throws there must
// not end the process from inside the creation batch's destructor.
TEST_F(InstantiateTest, ACreationHookThatThrowsIsReportedAndTheRestIsCreated) {
    const Template& t = Load("Levels/Level001", R"({
        "name": "Level001",
        "components": [{"type": "Probe", "Label": "level"}],
        "children": [{"name": "Z", "components": [{"type": "Faulty"}, {"type": "Probe", "Label": "z"}]}]
    })");
    Log::Capture log;
    Object& root = Instantiate(scene, t);
    EXPECT_EQ(root.Name(), "Level001");
    // Faulty throws before Probe's turn on the same object, and "z" is still created.
    EXPECT_EQ(Hooks(), (Trail{"level:create", "z:create"}));
    EXPECT_TRUE(log.Contains("OnCreate of Faulty on 'Level001/Z' threw: faulty data"));
}

TEST_F(InstantiateTest, AFailureHalfWayLeavesNothingBehindAndRunsNoHook) {
    const Template& t = Load("Prefabs/Crew", R"({
        "name": "Crew",
        "components": [{"type": "Probe", "Label": "crew"}],
        "children": [{"name": "Weak", "components": [{"type": "Fragile"}]}]
    })");
    Object& kept = Instantiate(scene, t);
    Hooks().clear();
    // The flag is static and outlives the test, so it is reset below; the checks in between are
    // EXPECT, not ASSERT, so a failed one cannot skip the reset.
    Fragile::Breaks() = true;
    // Crew and its Probe come before Weak in the tree, so the failure strikes with part of the
    // tree already described ahead of it.
    EXPECT_THROW(Instantiate(scene, t), std::runtime_error);
    EXPECT_THROW(Instantiate(kept), std::runtime_error);
    Fragile::Breaks() = false;
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(scene.Roots(), (std::vector<Object*>{&kept}));
    EXPECT_EQ(kept.ChildCount(), 1u);
}

}  // namespace
