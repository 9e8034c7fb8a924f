/*
 * Checks what ray casts, sphere sweeps and sphere overlaps report about colliders whose place,
 * shape, layer, trigger flag or active state the test has set. Many tests run a step so that the
 * world has taken the scene in, change something, and ask again with no step between. That order
 * matters, because a step after the change would hide a query that reads stale state. Expected
 * distances come from the geometry: a box of size 2 centred at 5 has its front face at 4. Three
 * parameterised suites run one test body over a table of cases.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using QueryTest = PhysicsScene;

// Takes the hits by value, so the caller's vector keeps its order. Sorting here means the tests do
// not depend on the order in which an all-hits query lists its results. Hits at equal distance may
// come out either way round.
std::vector<std::string> NamesByDistance(std::vector<RaycastHit> hits) {
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.HitCollider->GetObject().Name());
    return names;
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QueryTest, SphereSweepThroughTwoBoxesHitsBothAtTheirFrontFaces) {
    // The far box is created first, so creation order cannot pass for order by distance.
    StaticBox("Far", {6, 0, 0}, Vec3(1));
    StaticBox("Near", {3, 0, 0}, Vec3(1));

    std::vector<RaycastHit> hits = World().SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 10);

    ASSERT_EQ(NamesByDistance(hits), (std::vector<std::string>{"Near", "Far"}));
    // NamesByDistance sorted only its own copy, so the hits need sorting before they are indexed.
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
    // The distance is how far the sphere's centre travels: the near face is at 2.5, less the
    // radius of 0.25. The hit point lies on the face itself, at 2.5.
    EXPECT_NEAR(hits[0].Distance, 2.25f, 0.01f);
    EXPECT_NEAR(hits[1].Distance, 5.25f, 0.01f);
    ExpectNear(hits[0].Point, {2.5f, 0, 0});
    ExpectNear(hits[1].Normal, {-1, 0, 0});
}

TEST_F(QueryTest, FirstHitCastsSkipShapesOverlappingTheStart) {
    StaticBox("Around", {0, 0, 0}, Vec3(2));
    StaticBox("Ahead", {0, 0, 5}, Vec3(2));

    // Both casts start inside Around, which spans -1 to 1, and must pass out of it without a hit.
    // Ahead's front face is at 4, so the ray travels 4 and the sphere of radius 0.5 travels 3.5.
    const auto sweep = World().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10);
    const auto ray = World().RayCast({0, 0, 0}, {0, 0, 1}, 10);

    ASSERT_TRUE(sweep && ray);
    EXPECT_EQ(sweep->HitCollider->GetObject().Name(), "Ahead");
    EXPECT_NEAR(sweep->Distance, 3.5f, 0.01f);
    EXPECT_EQ(ray->HitCollider->GetObject().Name(), "Ahead");
    EXPECT_NEAR(ray->Distance, 4.0f, 0.01f);
}

TEST_F(QueryTest, AllHitSweepsReportStartOverlapsAtDistanceZeroFacingBack) {
    StaticBox("Around", {0, 0, 0}, Vec3(2));
    StaticBox("Ahead", {0, 0, 5}, Vec3(2));
    // Off the box's centre, so that a hit point equal to the origin cannot be mistaken for the
    // centre of the box.
    const Vec3 origin{0.2f, 0.1f, 0};

    // The direction has length 2 on purpose: the normal expected below is the reversed direction
    // at unit length.
    const std::vector<RaycastHit> hits = World().SphereCastAll(origin, 0.5f, {0, 0, 2}, 10);

    ASSERT_EQ(NamesByDistance(hits), (std::vector<std::string>{"Around", "Ahead"}));
    const auto around =
        std::find_if(hits.begin(), hits.end(), [](const auto& h) { return h.Distance == 0; });
    ASSERT_NE(around, hits.end());
    EXPECT_EQ(around->Point, origin);
    EXPECT_EQ(around->Normal, Vec3(0, 0, -1));
}

// Build puts the collider on a target that already stands in place. Distance and Normal are what
// the ray from Origin must report.
struct RayCase {
    const char* Name;
    std::function<void(Object&)> Build;
    Vec3 Origin;
    float Distance;
    Vec3 Normal;
};

class RayShapes : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

// Each target stands at (0, 0, 5); rays run along +Z.
TEST_P(RayShapes, RayMeetsTheSurface) {
    const RayCase& c = GetParam();
    Object& target = Make("Target", {0, 0, 5});
    c.Build(target);

    const auto hit = World().RayCast(c.Origin, {0, 0, 1}, 20);

    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GetObject(), &target);
    EXPECT_NEAR(hit->Distance, c.Distance, 0.01f);
    ExpectNear(hit->Normal, c.Normal, 0.02f);
    // The point must agree with the distance, so it is derived from the case rather than listed in
    // it.
    ExpectNear(hit->Point, c.Origin + Vec3(0, 0, c.Distance));
}

// A square of side 2 in the XY plane. The two mesh cases index the same corners in opposite
// winding order.
const std::vector<Vec3> Quad{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapes,
    ::testing::Values(RayCase{"Box",
                              [](Object& o) { o.AddComponent<BoxCollider>().SetSize(Vec3(2)); },
                              {0.5f, 0.5f, 0},
                              4,
                              {0, 0, -1}},
                      RayCase{"TurnedBox",
                              [](Object& o) {
                                  // The turned box points an edge at the ray, at z = 5 - sqrt(2),
                                  // about 3.59. Its faces slope back at 45 degrees, so a ray 0.3
                                  // to the side travels 0.3 further, about 3.89, and meets the
                                  // face whose normal leans towards +X.
                                  o.GetTransform().SetEulerAngles({0, 45, 0});
                                  o.AddComponent<BoxCollider>().SetSize(Vec3(2));
                              },
                              {0.3f, 0, 0},
                              5.3f - std::sqrt(2.0f),
                              {0.7071f, 0, -0.7071f}},
                      RayCase{"Sphere",
                              [](Object& o) { o.AddComponent<SphereCollider>().SetRadius(1); },
                              {0, 0, 0},
                              4,
                              {0, 0, -1}},
                      RayCase{"ScaledSphere",
                              [](Object& o) {
                                  // A radius of 0.5 under a scale of 2 acts as 1, so the distance
                                  // matches the unscaled sphere of radius 1.
                                  o.GetTransform().SetLocalScale(Vec3(2));
                                  o.AddComponent<SphereCollider>().SetRadius(0.5f);
                              },
                              {0, 0, 0},
                              4,
                              {0, 0, -1}},
                      RayCase{"CapsuleAlongX",
                              [](Object& o) {
                                  // Height counts the round ends: 3 less two radii of 0.5 leaves a
                                  // straight part from x = -1 to 1. The ray at x = 1 still finds
                                  // the full radius there, hence 5 - 0.5, and would miss a capsule
                                  // lying along another axis.
                                  auto& c = o.AddComponent<CapsuleCollider>();
                                  c.SetRadius(0.5f);
                                  c.SetHeight(3);
                                  c.SetDirection(0);
                              },
                              {1, 0, 0},
                              4.5f,
                              {0, 0, -1}},
                      RayCase{"CapsuleAlongZ",
                              [](Object& o) {
                                  // The ray meets the tip of the round end at 5 - 1.5. If Height
                                  // left out the ends, the tip would be at 3 instead.
                                  auto& c = o.AddComponent<CapsuleCollider>();
                                  c.SetRadius(0.5f);
                                  c.SetHeight(3);
                                  c.SetDirection(2);
                              },
                              {0, 0, 0},
                              3.5f,
                              {0, 0, -1}},
                      RayCase{"MeshFacingTheRay",
                              [](Object& o) {
                                  // Corners 0, 2, 1 run counter-clockwise as seen from the ray's
                                  // side, so the triangle's normal points to -Z.
                                  o.AddComponent<MeshCollider>().SetMesh(Quad, {0, 2, 1, 0, 3, 2});
                              },
                              {0.3f, 0.2f, 0},
                              5,
                              {0, 0, -1}},
                      RayCase{"MeshFacingAway",
                              [](Object& o) {
                                  // The reverse winding points the normal to +Z, yet the hit and
                                  // its reported normal are the same as above: a mesh is hit from
                                  // both sides, with the normal turned against the ray.
                                  o.AddComponent<MeshCollider>().SetMesh(Quad, {0, 1, 2, 0, 2, 3});
                              },
                              {0.3f, 0.2f, 0},
                              5,
                              {0, 0, -1}}),
    CaseName<RayCase>);

// Both actions get the object and its collider, and a case uses whichever it needs. Show has to
// undo exactly what Hide did.
struct Hiding {
    const char* Name;
    std::function<void(Object& target, Collider& collider)> Hide;
    std::function<void(Object& target, Collider& collider)> Show;
};

class HiddenColliders : public QueryTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(HiddenColliders, AreInvisibleToEveryQueryUntilShownAgain) {
    // The parent is there for the case that hides the target by deactivating what it hangs from.
    Object& parent = Make("Parent", {0, 0, 0});
    Object& target = Make("Target", {0, 0, 5}, &parent);
    Collider& collider = AddBox(target, Vec3(2));
    Steps(1);
    // True as soon as one of the four queries finds the target, so false means that all four came
    // back empty.
    const auto visible = [&] {
        return World().RayCast({0, 0, 0}, {0, 0, 1}).has_value() ||
               World().SphereCast({0, 0, 0}, 0.3f, {0, 0, 1}).has_value() ||
               !World().SphereCastAll({0, 0, 0}, 0.3f, {0, 0, 1}).empty() ||
               !World().OverlapSphere({0, 0, 5}, 0.5f).empty();
    };
    ASSERT_TRUE(visible());

    GetParam().Hide(target, collider);
    // Hiding has to count at once, before a step; the second check makes sure that stepping does
    // not bring the collider back.
    EXPECT_FALSE(visible());
    Steps(2);
    EXPECT_FALSE(visible());

    GetParam().Show(target, collider);
    // Asked without a step, so showing must take effect as promptly as hiding did.
    EXPECT_TRUE(visible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenColliders,
    ::testing::Values(Hiding{"DisabledCollider", [](Object&, Collider& c) { c.SetEnabled(false); },
                             [](Object&, Collider& c) { c.SetEnabled(true); }},
                      Hiding{"InactiveObject", [](Object& o, Collider&) { o.SetActive(false); },
                             [](Object& o, Collider&) { o.SetActive(true); }},
                      Hiding{"InactiveParent",
                             [](Object& o, Collider&) { o.Parent()->SetActive(false); },
                             [](Object& o, Collider&) { o.Parent()->SetActive(true); }}),
    CaseName<Hiding>);

TEST_F(QueryTest, ImmediatelyDestroyedColliderIsGoneFromQueries) {
    Object& target = StaticBox("Target", {0, 0, 5}, Vec3(2));
    ASSERT_TRUE(World().RayCast({0, 0, 0}, {0, 0, 1}));

    GetScene().DestroyImmediate(target);

    // No step or flush comes between the removal and the query.
    EXPECT_FALSE(World().RayCast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, LayerChangeCountsForTheNextQuery) {
    Object& target = StaticBox("Target", {0, 0, 5}, Vec3(2));
    // A layer mask has one bit per layer, so layer 9 is bit 9.
    const uint32_t enemies = 1u << 9;
    Steps(1);
    ASSERT_FALSE(World().RayCast({0, 0, 0}, {0, 0, 1}, 20, enemies));

    target.SetLayer(9);
    EXPECT_TRUE(World().RayCast({0, 0, 0}, {0, 0, 1}, 20, enemies));
    // The inverted mask covers every layer except 9. A hit here would mean that the target still
    // counted as being on its old layer.
    EXPECT_FALSE(World().SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 20, ~enemies));
    EXPECT_EQ(World().OverlapSphere({0, 0, 5}, 0.1f, enemies).size(), 1u);
}

// WorldDefault is the world's own setting and Choice what the single query asks for; Hits is the
// outcome of the two together.
struct TriggerCase {
    const char* Name;
    bool WorldDefault;
    QueryTriggers Choice;
    bool Hits;
};

class TriggerChoice : public QueryTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerChoice, DecidesWhetherTriggersAreHit) {
    StaticBox("Zone", {0, 0, 5}, Vec3(2), true);
    World().SetQueriesHitTriggers(GetParam().WorldDefault);

    const uint32_t all = AllLayers;
    EXPECT_EQ(World().RayCast({0, 0, 0}, {0, 0, 1}, 20, all, GetParam().Choice).has_value(),
              GetParam().Hits);
    EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 1}, 20, all, GetParam().Choice).size(),
              GetParam().Hits ? 1u : 0u);
    EXPECT_EQ(World().OverlapSphere({0, 0, 5}, 0.1f, all, GetParam().Choice).size(),
              GetParam().Hits ? 1u : 0u);
}

// Default follows the world's setting, while Ignore and Include win over it. Each override is
// paired with the opposite setting, so that it cannot pass by agreeing with the world.
INSTANTIATE_TEST_SUITE_P(
    Choices, TriggerChoice,
    ::testing::Values(TriggerCase{"DefaultIncludes", true, QueryTriggers::Default, true},
                      TriggerCase{"DefaultTurnedOff", false, QueryTriggers::Default, false},
                      TriggerCase{"IgnoreOverridesOn", true, QueryTriggers::Ignore, false},
                      TriggerCase{"IncludeOverridesOff", false, QueryTriggers::Include, true}),
    CaseName<TriggerCase>);

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    Object& wall = StaticBox("Wall", {0, 0, 5}, Vec3(2));
    Rigidbody& crate = DynamicSphere("Crate", {5, 0, 0}, 0.5f);
    crate.UseGravity = false;
    Steps(1);

    wall.GetTransform().SetPosition({0, 0, 8});
    // Both the static wall and the body are moved by their transforms alone, and the crate is
    // brought in from outside the line of the ray.
    crate.GetTransform().SetPosition({0, 0, 3});

    const auto hit = World().RayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider->GetObject().Name(), "Crate");
    EXPECT_NEAR(hit->Distance, 2.5f, 0.01f);
    // At height 0.8 the ray clears the crate, whose top is at 0.5, but stays below the wall's top
    // at 1. It reaches the wall's new front face at 8 - 1.
    const auto overCrate = World().RayCast({0, 0.8f, 0}, {0, 0, 1});
    ASSERT_TRUE(overCrate);
    EXPECT_EQ(overCrate->HitCollider->GetObject().Name(), "Wall");
    EXPECT_NEAR(overCrate->Distance, 7.0f, 0.01f);
}

TEST_F(QueryTest, AMoveBetweenTwoQueriesIsSeenByTheSecond) {
    Object& wall = StaticBox("Wall", {0, 0, 5}, Vec3(2));
    EXPECT_NEAR(World().RayCast({0, 0, 0}, {0, 0, 1}).value().Distance, 4.0f, 0.01f);
    // Repeated with nothing changed, so that if the world keeps anything between queries, the move
    // below has to invalidate it. A stale answer would still read 4.
    EXPECT_NEAR(World().RayCast({0, 0, 0}, {0, 0, 1}).value().Distance, 4.0f, 0.01f);
    wall.GetTransform().SetPosition({0, 0, 8});
    EXPECT_NEAR(World().RayCast({0, 0, 0}, {0, 0, 1}).value().Distance, 7.0f, 0.01f);
}

// Between steps a query reads placements only, but a collider growing with its
// parent (a limb of a scaled figure, a standalone prop) is a new shape.
TEST_F(QueryTest, QueriesSeeCollidersRescaledSinceTheLastStep) {
    Object& figure = Make("Figure", {0, 0, 5});
    // The head belongs to a body through its parent, while the ball has none above it, so the two
    // ways a collider can be held are both covered.
    figure.AddComponent<Rigidbody>().Kinematic = true;
    AddSphere(Make("Head", {0, 0, 5}, &figure), 0.5f);
    Object& prop = Make("Prop", {3, 0, 5});
    AddSphere(Make("Ball", {3, 0, 5}, &prop), 0.5f);
    Steps(1);

    figure.GetTransform().SetLocalScale(Vec3(2));
    prop.GetTransform().SetLocalScale(Vec3(3));

    // The head's radius grows from 0.5 to 1, giving 5 - 1; the ball's grows to 1.5, giving 5 -
    // 1.5. Both children share their parent's position, so scaling changes their size but does not
    // move them. Unscaled, either distance would be 4.5.
    EXPECT_NEAR(World().RayCast({0, 0, 0}, {0, 0, 1}).value().Distance, 4.0f, 0.01f);
    EXPECT_NEAR(World().RayCast({3, 0, 0}, {0, 0, 1}).value().Distance, 3.5f, 0.01f);
    // The next step must keep the new size and not apply the scale a second time.
    Steps(1);
    EXPECT_NEAR(World().RayCast({0, 0, 0}, {0, 0, 1}).value().Distance, 4.0f, 0.01f);
}

TEST_F(QueryTest, QueriesSeeAuthoredValuesChangedSinceTheLastStep) {
    auto& wall = AddBox(Make("Wall", {0, 0, 5}), Vec3(1));
    Steps(1);
    const auto distance = [&] {
        const auto hit =
            World().RayCast({0, 0, 0}, {0, 0, 1}, 20, AllLayers, QueryTriggers::Ignore);
        // No real distance is negative, so -1 can stand for a miss.
        return hit ? hit->Distance : -1.0f;
    };

    wall.SetSize(Vec3(3));
    // A size of 3 puts the front face at 5 - 1.5. Moving the centre by 1 below takes it to 4.5.
    EXPECT_NEAR(distance(), 3.5f, 0.01f);
    wall.SetCenter({0, 0, 1});
    EXPECT_NEAR(distance(), 4.5f, 0.01f);
    wall.SetIsTrigger(true);
    EXPECT_EQ(distance(), -1.0f);
    // The step runs while the wall is a trigger, so switching back must undo a state the world has
    // already simulated.
    Steps(1);
    wall.SetIsTrigger(false);
    EXPECT_NEAR(distance(), 4.5f, 0.01f);
}

TEST_F(QueryTest, HitsNameTheChildColliderOfABody) {
    Object& zombie = Make("Zombie", {0, 0, 5});
    zombie.AddComponent<Rigidbody>().Kinematic = true;
    // The torso spans heights 0.5 to 1.5 and the head 1.6 to 2, so each cast below can touch only
    // one of them.
    AddBox(Make("Torso", {0, 1, 5}, &zombie), {0.6f, 1, 0.4f});
    AddSphere(Make("Head", {0, 1.8f, 5}, &zombie), 0.2f);
    Steps(1);

    const auto head = World().RayCast({0, 1.8f, 0}, {0, 0, 1});
    const auto torso = World().SphereCast({0, 1, 0}, 0.1f, {0, 0, 1});

    ASSERT_TRUE(head && torso);
    EXPECT_EQ(head->HitCollider->GetObject().Name(), "Head");
    EXPECT_EQ(torso->HitCollider->GetObject().Name(), "Torso");
    // The collider that was hit is on the child, but the body it belongs to is the one on the
    // parent.
    EXPECT_EQ(head->HitCollider->AttachedRigidbody(), zombie.GetComponent<Rigidbody>());
}

TEST_F(QueryTest, AMaskedQueryMeetsOnlyTheChildrenOfABodyOnItsLayers) {
    Object& zombie = Make("Zombie", {0, 1, 5});
    zombie.AddComponent<Rigidbody>().Kinematic = true;
    // The armour's front face is at 4.25, ahead of the torso's at 4.75, so a cast meant for the
    // torso has to pass through another collider of the same body.
    Object& armour = Make("Armour", {0, 1, 4.5f}, &zombie);
    armour.SetLayer(3);
    AddBox(armour, Vec3(0.5f));
    Object& torso = Make("Torso", {0, 1, 5}, &zombie);
    torso.SetLayer(9);
    AddBox(torso, Vec3(0.5f));
    StaticBox("Wall", {0, 1, 10}, Vec3(2));
    Steps(1);

    const auto first = [&](uint32_t layers) {
        const auto hit = World().SphereCast({0, 1, 0}, 0.1f, {0, 0, 1}, 20, layers);
        return hit ? hit->HitCollider->GetObject().Name() : std::string("nothing");
    };
    EXPECT_EQ(first(1u << 3), "Armour");
    EXPECT_EQ(first(1u << 9), "Torso");
    // The wall was never given a layer, so it answers to bit 0. To reach it the cast passes both
    // children of the body.
    EXPECT_EQ(first(1u << 0), "Wall");
    EXPECT_EQ(first(1u << 5), "nothing");
    EXPECT_EQ(World().OverlapSphere({0, 1, 5}, 0.2f, 1u << 9).size(), 1u);
    // The armour ends at z = 4.75 and the sphere reaches back only to 4.8, so it touches the torso
    // alone.
    EXPECT_TRUE(World().OverlapSphere({0, 1, 5}, 0.2f, 1u << 3).empty());
}

// The any-hit cast says what the nearest-hit one would find something for: it
// skips what overlaps the start and what the mask or the trigger rule hides.
TEST_F(QueryTest, AnAnyHitCastAgreesWithTheNearestHitCast) {
    StaticBox("AtTheStart", {0, 0, 0}, Vec3(1)).SetLayer(3);
    StaticBox("Near", {0, 0, 5}, Vec3(1)).SetLayer(3);
    StaticBox("Far", {0, 0, 9}, Vec3(1)).SetLayer(4);
    StaticBox("Zone", {0, 0, 12}, Vec3(1), true).SetLayer(5);
    Steps(1);
    struct Case {
        uint32_t Layers;
        float Distance;
        QueryTriggers Triggers;
        bool Hits;
    };
    // The second case stops short of Near, whose face is at 4.5, or 4.3 for the wider cast. It
    // would be a hit if AtTheStart, on the same layer, were not skipped. The last two differ only
    // in the trigger rule.
    for (const Case& c : {Case{1u << 3, 20, QueryTriggers::Ignore, true},
                          Case{1u << 3, 4, QueryTriggers::Ignore, false},
                          Case{1u << 4, 20, QueryTriggers::Ignore, true},
                          Case{1u << 6, 20, QueryTriggers::Ignore, false},
                          Case{1u << 5, 20, QueryTriggers::Ignore, false},
                          Case{1u << 5, 20, QueryTriggers::Include, true}}) {
        // A radius of 0 makes the sweep a plain ray, and both forms must give the same answers.
        for (const float radius : {0.0f, 0.2f}) {
            const bool any = World().SphereCastAny({0, 0, 0}, radius, {0, 0, 1}, c.Distance,
                                                   c.Layers, c.Triggers);
            const bool nearest =
                World()
                    .SphereCast({0, 0, 0}, radius, {0, 0, 1}, c.Distance, c.Layers, c.Triggers)
                    .has_value();
            EXPECT_EQ(any, c.Hits) << c.Layers << " within " << c.Distance << " r " << radius;
            EXPECT_EQ(nearest, c.Hits) << c.Layers << " within " << c.Distance;
        }
    }
    // Off the line of the cast but within the sphere's reach: only a sweep touches it.
    StaticBox("Beside", {0.6f, 0, 7}, Vec3(1)).SetLayer(7);
    Steps(1);
    EXPECT_FALSE(World().SphereCastAny({0, 0, 0}, 0, {0, 0, 1}, 20, 1u << 7));
    EXPECT_TRUE(World().SphereCastAny({0, 0, 0}, 0.2f, {0, 0, 1}, 20, 1u << 7));
}

TEST_F(QueryTest, OverlapSphereListsEachTouchedColliderOnce) {
    Object& floor = Make("Floor", {0, 0, 0});
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    // Builds a floor of 16 squares from -2 to 2, as 32 triangles, so that the sphere touches many
    // triangles of a single collider. A query that listed each touched triangle would repeat
    // "Floor".
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) {
            // Squares do not share corners, so the indices start from the number of vertices so
            // far: the second square has its first corner at index 4 and position (-1, 0, -2).
            const auto base = static_cast<uint32_t>(vertices.size());
            const Vec3 corner{static_cast<float>(x) - 2, 0, static_cast<float>(z) - 2};
            vertices.insert(vertices.end(), {corner, corner + Vec3(1, 0, 0), corner + Vec3(1, 0, 1),
                                             corner + Vec3(0, 0, 1)});
            // Wound so that both triangles face up.
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    floor.AddComponent<MeshCollider>().SetMesh(vertices, indices);
    StaticBox("Crate", {0, 0.5f, 0}, Vec3(0.5f));
    StaticBox("FarCrate", {10, 0.5f, 0}, Vec3(0.5f));

    std::vector<std::string> names;
    for (const Collider* c : World().OverlapSphere({0, 0.2f, 0}, 1.5f))
        names.push_back(c->GetObject().Name());
    // Sorted because the order of overlap results is not part of what is checked.
    std::sort(names.begin(), names.end());

    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Floor"}));
}

TEST_F(QueryTest, AKeptHitReadsNoneOnceItsColliderIsDestroyed) {
    Object& target = StaticBox("Target", {0, 0, 5}, Vec3(1));
    const auto hit = World().RayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit && hit->HitCollider);
    GetScene().Destroy(target);
    // Destroy leaves the removal to a later flush, so it is run here by hand instead of through a
    // step.
    GetScene().FlushDestroyed();
    // The hit outlives its collider, so HitCollider has to turn empty by itself; code that keeps a
    // hit must test it before use.
    EXPECT_FALSE(hit->HitCollider);
    EXPECT_EQ(hit->HitCollider.Get(), nullptr);
}

}  // namespace
}  // namespace PhysicsTest
