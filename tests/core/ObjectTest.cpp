/*
 * Checks the object tree: component lookup, world placement, reparenting, sibling order,
 * activation and handles. Each test builds a small tree in the fixture's scene and queries it
 * directly, without running frames; only deferred destruction needs a FlushDestroyed call. Probe
 * supplies the log for the activation test, and Marker is an empty component to search for.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace Engine;
using EngineTest::Probe;
using EngineTest::Trail;

namespace {

struct Marker : Component {};
struct SpecialMarker : Marker {};

class ObjectTest : public ::testing::Test {
protected:
    Trail log;  // outlives the app, whose teardown still records
    App app;
    Scene& scene = app.GetScene();
};

TEST_F(ObjectTest, LookupInParentsStartsAtSelfAndSkipsInactive) {
    Object& root = scene.CreateObject("root");
    Object& middle = scene.CreateObject("middle", &root);
    Object& leaf = scene.CreateObject("leaf", &middle);
    auto& onRoot = root.AddComponent<Marker>();
    auto& onMiddle = middle.AddComponent<SpecialMarker>();

    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onMiddle);    // nearest, derived types count
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), &onMiddle);  // self included
    EXPECT_EQ(leaf.GetComponentInParent<SpecialMarker>(), &onMiddle);

    middle.SetActive(false);
    // An inactive object is passed over even when it is the starting point; passing true includes
    // it again.
    EXPECT_EQ(middle.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(middle.GetComponentInParent<Marker>(true), &onMiddle);
    EXPECT_EQ(root.GetComponentInParent<Marker>(), &onRoot);
}

TEST_F(ObjectTest, LookupInChildrenIsPreOrderAndIgnoresEnabledFlag) {
    Object& root = scene.CreateObject("root");
    Object& a = scene.CreateObject("a", &root);
    Object& a1 = scene.CreateObject("a1", &a);
    Object& b = scene.CreateObject("b", &root);
    // Attached in a different order from the tree, so the expected m0, m3, m2, m1 proves the
    // search walks root, a, a1, b.
    auto* m0 = &root.AddComponent<Marker>();
    auto* m1 = &b.AddComponent<Marker>();
    auto* m2 = &a1.AddComponent<Marker>();
    auto* m3 = &a.AddComponent<Marker>();
    m2->SetEnabled(false);

    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m0, m3, m2, m1}));
    a.SetActive(false);
    // Switching a off hides a1 as well, although the own flag of a1 is still on.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{m0, m1}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{m0, m3, m2, m1}));
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(ObjectTest, WorldPlacementFollowsTheParentChain) {
    Object& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(Vec3(2));
    Object& child = scene.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({0, 0, 1});

    // +90 about Y turns forward (+Z) towards +X.
    const Vec3 world = child.GetTransform().Position();
    // The local (0, 0, 1) is scaled to 2, turned to (2, 0, 0) and moved by 10, giving x = 12.
    EXPECT_NEAR(world.x, 12, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);

    child.GetTransform().SetPosition({10, 5, 0});
    // Setting a world position goes backwards through the parent: 5 above it, divided by its scale
    // of 2, is 2.5.
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 2.5f, 1e-5);
}

TEST_F(ObjectTest, ReparentingKeepsOrDropsWorldPlacement) {
    Object& a = scene.CreateObject("a");
    a.GetTransform().SetLocalPosition({1, 2, 3});
    Object& b = scene.CreateObject("b");
    b.GetTransform().SetLocalPosition({5, 0, 0});
    b.GetTransform().SetLocalEulerAngles({0, 0, 90});

    // Keeping the world position means solving for a new local one: (-4, 2, 3) from b, turned back
    // by 90 about Z, is (2, 4, 3).
    a.SetParent(&b, true);
    const Vec3 kept = a.GetTransform().Position();
    EXPECT_NEAR(kept.x, 1, 1e-5);
    EXPECT_NEAR(kept.y, 2, 1e-5);
    EXPECT_NEAR(kept.z, 3, 1e-5);
    EXPECT_EQ(a.Parent(), &b);

    Object& c = scene.CreateObject("c");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    c.SetParent(&b, false);
    // Here the local numbers stay and the world position moves instead, to (5, 1, 0).
    EXPECT_EQ(c.GetTransform().LocalPosition(), Vec3(1, 0, 0));

    // a is already below b, so this would close a loop in the tree.
    EXPECT_THROW(b.SetParent(&a), std::invalid_argument);
}

TEST_F(ObjectTest, SiblingIndexIsClampedAndFindWalksNames) {
    Object& root = scene.CreateObject("root");
    Object& a = scene.CreateObject("a", &root);
    Object& b = scene.CreateObject("b", &root);
    Object& c = scene.CreateObject("c", &b);

    a.SetSiblingIndex(99);
    // root has two children, so 99 lands on the last index, 1.
    EXPECT_EQ(&root.Child(1), &a);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    a.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &a);

    EXPECT_EQ(root.Find("b/c"), &c);
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("b/missing"), nullptr);
    // Path includes root itself, while the names given to Find begin below the object it is called
    // on.
    EXPECT_EQ(c.Path(), "root/b/c");
}

TEST_F(ObjectTest, LayersOutsideTheRangeAreRefused) {
    Object& o = scene.CreateObject("o");
    o.SetLayer(31);
    EXPECT_EQ(o.Layer(), 31);
    EXPECT_THROW(o.SetLayer(32), std::invalid_argument);
    EXPECT_THROW(o.SetLayer(-1), std::invalid_argument);
}

TEST_F(ObjectTest, ActivationRunsCreationOnceAndEnableEveryTime) {
    Object& parent = scene.CreateObject("parent");
    Object& child = scene.CreateObject("child", &parent);
    child.SetActive(false);
    child.AddComponent<Probe>(log);
    EXPECT_TRUE(log.empty());  // created only when first active

    child.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (Trail{"probe:create", "probe:enable", "probe:disable", "probe:enable"}));
    EXPECT_TRUE(child.ActiveSelf());

    log.clear();
    child.GetComponent<Probe>()->SetEnabled(false);
    child.SetActive(false);
    child.SetActive(true);
    // Once the component is disabled, switching its object off and on runs no hooks, since enable
    // needs both.
    EXPECT_EQ(log, (Trail{"probe:disable"}));
}

TEST_F(ObjectTest, HandlesReadNoneOnceTheTargetIsGone) {
    Object& o = scene.CreateObject("o");
    Handle<Object> object(o);
    Handle<Marker> marker(o.AddComponent<Marker>());
    // A handle converts to one of a base component type, and both go empty together.
    Handle<Component> asBase = marker;

    scene.Destroy(o);
    EXPECT_TRUE(object);  // deferred: still there until the flush
    scene.FlushDestroyed();
    EXPECT_FALSE(object);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(asBase);
    // IsSet stays true: it reports that a target was assigned, not that it still exists.
    EXPECT_TRUE(object.IsSet());

    // A new object reusing the slot is not mistaken for the old one.
    Object& other = scene.CreateObject("other");
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_NE(Handle<Object>(other), object);
}

}  // namespace
