/*
 * Checks which objects hear about contacts, in what order and how often, and that physics queries
 * see colliders where their transforms now are. Most tests build a small scene, attach ContactLog
 * components, step the simulation and compare the recorded strings, such as "enter:Zone" or
 * "collide:Ground", as a whole list, so an extra or repeated event fails too. Other groups cover
 * layers and ignored pairs, limbs moved between steps, and callbacks that destroy objects or
 * throw. Events arrive during steps, while ray casts and overlaps must be right without one.
 */
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using ContactTest = PhysicsScene;
using Events = std::vector<std::string>;

TEST_F(ContactTest, BodySlidingOffALedgeLeavesItsTriggerThenFalls) {
    StaticBox("Ledge", {0, -0.5f, 0}, {4, 1, 4});
    // The zone has the ledge's outline and spans y from 0.1 to 1.1, so the crate, from 0 to 0.5,
    // is inside it from the start.
    auto& zoneLog =
        StaticBox("LedgeZone", {0, 0.6f, 0}, {4, 1, 4}, true).AddComponent<ContactLog>();
    Object& crate = Make("Crate", {0, 0.25f, 0});
    // Without friction the crate keeps its 2 m/s and gets past the edge.
    AddBox(crate, Vec3(0.5f)).SetFriction(0);
    auto& body = crate.AddComponent<Rigidbody>();
    auto& log = crate.AddComponent<ContactLog>();
    body.SetVelocity({2, 0, 0});

    // 1 stands for "not left yet" and ends the loop once replaced. The crate's centre starts at
    // 0.25 and does not climb that high.
    float heightAtExit = 1;
    for (int i = 0; i < 100 && heightAtExit == 1; ++i) {
        Steps(1);
        if (!log.Events.empty() && log.Events.back() == "exit:LedgeZone")
            heightAtExit = crate.GetTransform().Position().y;
    }
    Steps(30);

    EXPECT_EQ(log.Events, (Events{"enter:LedgeZone", "collide:Ledge", "exit:LedgeZone"}));
    EXPECT_EQ(zoneLog.Events, (Events{"enter:Crate", "exit:Crate"}));
    // The crate would have to sink below 0 to drop out under the zone, so a height above 0 shows
    // that it left through the side.
    EXPECT_GT(heightAtExit, 0.0f);
    EXPECT_LT(crate.GetTransform().Position().y, -1.0f);
}

// One way to take the zone out of the world and, where there is one, the way to bring it back.
struct Removal {
    const char* Name;
    std::function<void(Scene&, Object& zone)> Remove;
    std::function<void(Object& zone)> Restore;  // empty when the zone is gone for good
};

class RemovedTrigger : public ContactTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedTrigger, SendsNoExitAndReentersWhenBack) {
    Ground();
    Object& zone = StaticBox("Zone", {0, 0.6f, 0}, {4, 1, 4}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Rigidbody& ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.5f);
    auto& log = ball.GetObject().AddComponent<ContactLog>();
    Steps(3);
    // Makes sure the ball is inside the zone and on the ground before the zone goes, or the
    // missing exit would prove nothing.
    ASSERT_EQ(log.Events, (Events{"enter:Zone", "collide:Ground"}));

    GetParam().Remove(GetScene(), zone);
    Steps(5);
    EXPECT_EQ(log.Events, (Events{"enter:Zone", "collide:Ground"}));
    // An empty function tests false. The return has to come before the next line, because zoneLog
    // refers to a destroyed component in the cases that remove the whole object.
    if (!GetParam().Restore) return;
    EXPECT_EQ(zoneLog.Events, (Events{"enter:Ball"}));

    GetParam().Restore(zone);
    Steps(1);
    // Coming back counts as a new entry, while the unbroken contact with the ground is not
    // reported again.
    EXPECT_EQ(log.Events, (Events{"enter:Zone", "collide:Ground", "enter:Zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovedTrigger,
    ::testing::Values(
        Removal{"Destroyed", [](Scene& s, Object& z) { s.Destroy(z); }, {}},
        Removal{"DestroyedAtOnce", [](Scene& s, Object& z) { s.DestroyImmediate(z); }, {}},
        Removal{"ColliderDestroyed",
                [](Scene& s, Object& z) { s.Destroy(*z.GetComponent<BoxCollider>()); },
                {}},
        Removal{"ColliderDisabled",
                [](Scene&, Object& z) { z.GetComponent<BoxCollider>()->SetEnabled(false); },
                [](Object& z) { z.GetComponent<BoxCollider>()->SetEnabled(true); }},
        Removal{"ObjectHidden", [](Scene&, Object& z) { z.SetActive(false); },
                [](Object& z) { z.SetActive(true); }}),
    CaseName<Removal>);

TEST_F(ContactTest, DestroyingTheGroundUnderASleepingBodyLetsItFall) {
    Object& ground = Ground();
    Rigidbody& crate = DynamicSphere("Crate", {0, 0.5f, 0}, 0.5f);
    auto& log = crate.GetObject().AddComponent<ContactLog>();
    Steps(200);
    // The rest depends on this: a sleeping body is not moved by the simulation, so it falls only
    // if losing its support wakes it.
    ASSERT_TRUE(crate.IsSleeping());

    GetScene().Destroy(ground);
    Steps(20);

    EXPECT_LT(crate.GetTransform().Position().y, 0.0f);
    // The loss of the ground adds no event of its own.
    EXPECT_EQ(log.Events, (Events{"collide:Ground"}));
}

TEST_F(ContactTest, TriggersMeetStaticCollidersAndOtherTriggers) {
    Object& pillar = StaticBox("Pillar", {5, 0, 0}, Vec3(1));
    auto& pillarLog = pillar.AddComponent<ContactLog>();
    Object& alarm = StaticBox("Alarm", {5, 0, 3}, Vec3(1), true);
    auto& alarmLog = alarm.AddComponent<ContactLog>();
    Object& sensor = StaticBox("Sensor", {0, 0, 0}, Vec3(1), true);
    auto& sensorLog = sensor.AddComponent<ContactLog>();
    Steps(1);

    // The sensor now covers z from -0.3 to 0.7, which overlaps the pillar and stays clear of the
    // alarm, whose near side is at 2.5.
    sensor.GetTransform().SetPosition({5, 0, 0.2f});
    Steps(1);
    // Now it covers z from 2 to 3, out of the pillar and into the alarm. Both changes fall in one
    // step, and the exit is expected before the enter.
    sensor.GetTransform().SetPosition({5, 0, 2.5f});
    Steps(1);

    EXPECT_EQ(sensorLog.Events, (Events{"enter:Pillar", "exit:Pillar", "enter:Alarm"}));
    EXPECT_EQ(pillarLog.Events, (Events{"enter:Sensor", "exit:Sensor"}));
    EXPECT_EQ(alarmLog.Events, (Events{"enter:Sensor"}));
}

TEST_F(ContactTest, CollisionEnterCarriesTheContactOnceToBothSides) {
    auto& groundLog = Ground().AddComponent<ContactLog>();
    Rigidbody& ball = DynamicSphere("Ball", {0, 2, 0}, 0.5f);
    auto& log = ball.GetObject().AddComponent<ContactLog>();
    Steps(150);

    // The ball goes on lying on the ground for the rest of the steps, and that must not produce a
    // second event.
    ASSERT_EQ(log.Events, (Events{"collide:Ground"}));
    ASSERT_EQ(groundLog.Events, (Events{"collide:Ball"}));
    const Collision& hit = log.Collisions[0];
    EXPECT_EQ(hit.Self, ball.GetObject().GetComponent<SphereCollider>());
    // The ground has a collider but no body, so there is none to name.
    EXPECT_EQ(hit.OtherBody, nullptr);
    EXPECT_NEAR(hit.Point.y, 0, 0.06f);
    // The normal points towards the side that receives the event: up for the ball here, down for
    // the ground below.
    EXPECT_NEAR(hit.Normal.y, 1, 1e-3f);
    // The ball's centre falls from 2 to 0.5, and a drop of 1.5 m gives sqrt(2 * 9.81 * 1.5), about
    // 5.4 m/s downwards. The ground sees the same speed with the opposite sign.
    EXPECT_NEAR(hit.RelativeVelocity.y, -std::sqrt(2 * 9.81f * 1.5f), 0.2f);
    const Collision& seen = groundLog.Collisions[0];
    EXPECT_EQ(seen.OtherBody, &ball);
    EXPECT_NEAR(seen.Normal.y, -1, 1e-3f);
    EXPECT_NEAR(seen.RelativeVelocity.y, -hit.RelativeVelocity.y, 1e-4f);
}

TEST_F(ContactTest, BodyObjectHearsAboutItsChildColliders) {
    Ground();
    Object& zombie = Make("Zombie", {0, 1, 0});
    // The body sits on the parent and the only collider on the child, so one contact has two
    // objects to tell.
    zombie.AddComponent<Rigidbody>();
    auto& bodyLog = zombie.AddComponent<ContactLog>();
    Object& foot = Make("Foot", {0, 0.5f, 0}, &zombie);
    AddBox(foot, {0.3f, 0.2f, 0.4f});
    auto& footLog = foot.AddComponent<ContactLog>();
    Steps(60);

    EXPECT_EQ(bodyLog.Events, (Events{"collide:Ground"}));
    EXPECT_EQ(footLog.Events, (Events{"collide:Ground"}));
    // Self names the collider that was hit, even in the event sent to the body's object.
    EXPECT_EQ(bodyLog.Collisions[0].Self, foot.GetComponent<BoxCollider>());
}

// A trigger and a body meet only when the trigger may meet one of the body's
// colliders: a character's feet never hear a crowd's bodies.
TEST_F(ContactTest, ATriggerIgnoresABodyNoneOfWhoseCollidersItMayMeet) {
    constexpr int Sensors = 1, Bodies = 12;
    World().SetLayersCollide(Sensors, Bodies, false);
    Object& figure = Make("Figure", {0, 1, 0});
    figure.AddComponent<Rigidbody>().Kinematic = true;
    Object& leg = Make("Leg", {0, 0, 0}, &figure);
    leg.SetLayer(Bodies);
    // The leg reaches up to 0.5 and the sphere down to 0.3, so they overlap from the start and
    // only the layer setting keeps them apart.
    AddBox(leg, {0.3f, 1, 0.3f});
    Object& feet = Make("Feet", {0, 0.6f, 0});
    feet.SetLayer(Sensors);
    AddSphere(feet, 0.3f, true);
    auto& log = feet.AddComponent<ContactLog>();
    Steps(2);
    EXPECT_TRUE(log.Events.empty());
    World().SetLayersCollide(Sensors, Bodies, true);
    Steps(1);
    // Allowing the layers is enough for a pair that already overlaps; neither has to move. The
    // event names the object with the collider, not the one with the body.
    EXPECT_EQ(log.Events, (Events{"enter:Leg"}));
}

// A dead character's collider moves to a layer that passes through others.
TEST_F(ContactTest, ABodyMovedToALayerTheGroundIgnoresFallsThroughIt) {
    constexpr int Ghosts = 3;
    // The ground is on layer 0, so this pair alone decides whether the ball is held up.
    World().SetLayersCollide(Ghosts, 0, false);
    Ground();
    Object& ball = Make("Ball", {0, 0.5f, 0});
    AddSphere(ball, 0.5f);
    ball.AddComponent<Rigidbody>();
    Steps(30);
    ASSERT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);

    // The ball is already resting on the ground, so the new layer has to end an existing contact
    // and not just prevent later ones.
    ball.SetLayer(Ghosts);
    Steps(30);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}

// An animated limb moves within its body; queries find it where it went, and
// turning parents that leave its scale a few ulps off do not rebuild the body.
TEST_F(ContactTest, LimbsMovedWithinAKinematicBodyAreHitWhereTheyAre) {
    Object& figure = Make("Figure", {0, 1, 0});
    figure.AddComponent<Rigidbody>().Kinematic = true;
    Object& arm = Make("Arm", {0.5f, 0, 0}, &figure);
    AddBox(arm, {0.2f, 0.2f, 0.2f});
    Object& leg = Make("Leg", {-0.5f, 0, 0}, &figure);
    AddBox(leg, {0.2f, 0.2f, 0.2f});
    Steps(1);
    for (int turn = 1; turn <= 30; ++turn) {
        // Thirty turns of 12 degrees make a full circle, so at the end the arm is back on the +X
        // side.
        figure.GetTransform().SetRotation(EulerToQuat({0, 12.0f * static_cast<float>(turn), 0}));
        arm.GetTransform().SetLocalPosition({0.5f, 0.02f * static_cast<float>(turn), 0});
        Steps(1);
    }
    // Set after the last step: the ray must find the arm at its new height, 1 + 1.5 = 2.5, without
    // another step.
    arm.GetTransform().SetLocalPosition({0.5f, 1.5f, 0});
    const auto hit = World().RayCast({-5, 2.5f, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GetObject(), &arm);
}

// A figure whose arm hangs a metre down from the shoulder, turned a few degrees
// after the last step: a turn that small is put into the simulation only when
// something reaches the figure, so what follows checks that everything that
// can reach it still finds the arm where it turned to, and not where it was.
class TurnedArm : public ContactTest {
protected:
    void SetUp() override {
        m_Figure = &Make("Figure", {0, 2, 0});
        m_Figure->AddComponent<Rigidbody>().Kinematic = true;
        m_Arm = &Make("Arm", {0, 2, 0}, m_Figure);
        // The offset puts the top of the box at the object's position, so a turn swings the lower
        // end out and leaves the shoulder in place.
        AddBox(*m_Arm, {0.1f, 1, 0.1f}).SetCenter({0, -0.5f, 0});
    }
    // After a step, the figure steps aside and the arm swings out by 4 degrees:
    // near its end it now covers x from 0.31 to 0.41, where it covered 0.25 to 0.35.
    void StepAndTurn() {
        // The step comes first so that the simulation holds the old pose when the transforms
        // change. No step follows here; the caller decides what reaches the arm next.
        Steps(1);
        m_Figure->GetTransform().SetPosition({0.3f, 2, 0});
        // At 0.9 m below the shoulder, 4 degrees move the arm by 0.9 * sin(4°), about 0.06, so its
        // middle goes from 0.3 to 0.36, with 0.05 to either side.
        m_Arm->GetTransform().SetLocalEulerAngles({0, 0, 4});
    }
    // Near the arm's end, beside where it hung.
    static constexpr Vec3 Swept{0.4f, 1.1f, 0};

private:
    Object* m_Figure = nullptr;
    Object* m_Arm = nullptr;
};

// One kind of query, reduced to whether it finds something at a point.
struct ArmProbe {
    const char* Name;
    std::function<bool(PhysicsWorld&, Vec3 point)>
        Finds;  // something on the default layer at point
};

class ProbesOfATurnedArm : public TurnedArm, public ::testing::WithParamInterface<ArmProbe> {};

TEST_P(ProbesOfATurnedArm, FindItWhereItTurnedTo) {
    StepAndTurn();
    EXPECT_TRUE(GetParam().Finds(World(), Swept));
    // And not where it hung.
    EXPECT_FALSE(GetParam().Finds(World(), {0.22f, 1.1f, 0}));
}

// A body added elsewhere in the same frame makes the next sync look at every
// collider; the arm is found where it turned to all the same.
TEST_P(ProbesOfATurnedArm, FindItWhileABodyIsAddedElsewhere) {
    StepAndTurn();
    DynamicSphere("Elsewhere", {20, 2, 0}, 0.5f);
    EXPECT_TRUE(GetParam().Finds(World(), Swept));
    EXPECT_FALSE(GetParam().Finds(World(), {0.22f, 1.1f, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Queries, ProbesOfATurnedArm,
    ::testing::Values(ArmProbe{"Ray",
                               [](PhysicsWorld& w, Vec3 p) {
                                   // Starts 5 m in front of the point and runs 10 m along Z, so
                                   // the point lies half way along the ray.
                                   return w.RayCast(p - Vec3(0, 0, 5), {0, 0, 1}, 10).has_value();
                               }},
                      ArmProbe{"SphereCast",
                               [](PhysicsWorld& w, Vec3 p) {
                                   return w.SphereCastAny(p - Vec3(0, 0, 5), 0.01f, {0, 0, 1}, 10);
                               }},
                      ArmProbe{"Overlap",
                               [](PhysicsWorld& w, Vec3 p) {
                                   // The tiny radius keeps the answer to the point itself, so an
                                   // arm a few centimetres away does not count.
                                   return !w.OverlapSphere(p, 0.01f).empty();
                               }}),
    CaseName<ArmProbe>);

TEST_F(TurnedArm, TouchesATriggerItTurnedInto) {
    Object& sensor = Make("Sensor", Swept);
    AddSphere(sensor, 0.01f, true);
    auto& log = sensor.AddComponent<ContactLog>();
    StepAndTurn();
    // The one step so far saw the arm in its old place, and turning it sends nothing by itself.
    // Unlike a query, an event has to wait for the next step.
    ASSERT_TRUE(log.Events.empty());
    Steps(1);
    EXPECT_EQ(log.Events, (Events{"enter:Arm"}));
}

// One way to keep two colliders from touching, applied before the first step.
struct Separation {
    const char* Name;
    std::function<void(PhysicsWorld&, Collider& ball, Collider& crate)> Apply;
};

class SeparatedPairs : public ContactTest, public ::testing::WithParamInterface<Separation> {};

TEST_P(SeparatedPairs, PassThroughEachOtherButNotTheRest) {
    Ground();
    // The crate spans y from 0.75 to 1.25, between the ball and the ground, so the ball can only
    // reach the ground through it.
    Object& crate = StaticBox("Crate", {0, 1, 0}, {2, 0.5f, 2});
    Rigidbody& ball = DynamicSphere("Ball", {0, 3, 0}, 0.5f);
    auto& log = ball.GetObject().AddComponent<ContactLog>();
    Collider& ballCollider = *ball.GetObject().GetComponent<SphereCollider>();
    GetParam().Apply(World(), ballCollider, *crate.GetComponent<BoxCollider>());
    // Ignoring outlasts disabling.
    ballCollider.SetEnabled(false);
    ballCollider.SetEnabled(true);
    Steps(120);

    EXPECT_EQ(log.Events, (Events{"collide:Ground"}));
    // The ball rests at its own radius above the ground, so it is not stuck in the crate.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SeparatedPairs,
    ::testing::Values(Separation{"IgnoredPair", [](PhysicsWorld& w, Collider& a,
                                                   Collider& b) { w.IgnoreCollision(a, b); }},
                      Separation{"LayerMatrix",
                                 [](PhysicsWorld& w, Collider& a, Collider& b) {
                                     // Both leave the default layer for layers of their own, so
                                     // the ground still stops the ball. The call below names the
                                     // layers in the other order, which must make no difference.
                                     a.GetObject().SetLayer(3);
                                     b.GetObject().SetLayer(4);
                                     w.SetLayersCollide(4, 3, false);
                                 }}),
    CaseName<Separation>);

TEST_F(ContactTest, IgnoringOneChildOfABodyLetsOnlyThatChildThrough) {
    Object& gate = StaticBox("Gate", {0, 0, 0}, {4, 4, 0.2f});
    Object& zombie = Make("Zombie", {0, 0, -2});
    auto& body = zombie.AddComponent<Rigidbody>();
    // Without gravity the body only moves forward, and both children reach the gate at its height.
    body.UseGravity = false;
    Object& arm = Make("Arm", {1.5f, 0, -2}, &zombie);
    AddBox(arm, Vec3(0.3f));
    Object& ghost = Make("Ghost", {-1.5f, 0, -2}, &zombie);
    AddBox(ghost, Vec3(0.3f));
    // Names two colliders, not bodies, so the arm on the same body is still blocked.
    World().IgnoreCollision(*ghost.GetComponent<BoxCollider>(), *gate.GetComponent<BoxCollider>());
    auto& armLog = arm.AddComponent<ContactLog>();
    auto& ghostLog = ghost.AddComponent<ContactLog>();
    body.SetVelocity({0, 0, 2});
    Steps(60);

    EXPECT_EQ(armLog.Events, (Events{"collide:Gate"}));
    EXPECT_TRUE(ghostLog.Events.empty());
    // The body swings about the blocked arm while the ghost goes through.
    EXPECT_LT(arm.GetTransform().Position().z, -0.2f);
    // The gate is 0.2 thick around z = 0, so beyond 0.1 the ghost's centre has passed its far
    // side.
    EXPECT_GT(ghost.GetTransform().Position().z, 0.1f);
}

// Destroys whatever it touches, counting its calls where it outlives the crushed.
class Crusher : public Component {
public:
    explicit Crusher(int& calls) : m_Calls(calls) {}
    void OnCollisionEnter(const Collision& collision) override {
        ++m_Calls;
        // May destroy an object that still has a notification of the same contact to come, which
        // is the situation the next test sets up.
        GetScene().Destroy(collision.Other->GetObject());
    }

private:
    int& m_Calls;
};

TEST_F(ContactTest, NothingReachesObjectsDestroyedByAnEarlierCallback) {
    int calls = 0;
    Ground().AddComponent<Crusher>(calls);
    DynamicSphere("Ball", {0, 1, 0}, 0.5f).GetObject().AddComponent<Crusher>(calls);
    Steps(40);

    // Both sides carry a Crusher, but the first one called destroys the other's object, and the
    // call meant for that one must be dropped. Which side goes first is left open: either way one
    // call is counted and one root remains.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GetScene().Roots().size(), 1u);
}

TEST_F(ContactTest, AKeptCollisionReadsNoneOnceWhatItNamesIsGone) {
    Object& ground = Ground();
    Rigidbody& ball = DynamicSphere("Ball", {0, 1, 0}, 0.5f);
    auto& groundLog = ground.AddComponent<ContactLog>();
    Steps(100);
    ASSERT_EQ(groundLog.Collisions.size(), 1u);
    // A copy taken while the ball still exists, as a component might keep one for later.
    const Collision kept = groundLog.Collisions[0];
    ASSERT_TRUE(kept.Other && kept.OtherBody);

    GetScene().Destroy(ball.GetObject());
    // Gives the destruction time to take effect before the copy is read.
    Steps(1);
    EXPECT_FALSE(kept.Other);
    EXPECT_FALSE(kept.OtherBody);
    // Self is the ground's own collider, which still exists, so only the names of the destroyed
    // ball become empty.
    EXPECT_TRUE(kept.Self);
}

TEST_F(ContactTest, ACallbackThatThrowsLeavesTheOtherComponentsTheirNotification) {
    struct Brittle : Component {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("cracked"); }
    };
    Object& ground = Ground();
    // Added ahead of the log on the same object, so an exception that got out could cost the log
    // its call.
    ground.AddComponent<Brittle>();
    auto& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& ball = DynamicSphere("Ball", {0, 1, 0}, 0.5f);
    auto& ballLog = ball.GetObject().AddComponent<ContactLog>();
    // Has to exist before the steps, since the message is logged while they run.
    Log::Capture capture;
    Steps(100);
    EXPECT_EQ(groundLog.Events, (Events{"collide:Ball"}));
    EXPECT_EQ(ballLog.Events, (Events{"collide:Ground"}));
    // The message names the callback, the component's type, its object and the exception's own
    // text.
    EXPECT_TRUE(capture.Contains("OnCollisionEnter of Brittle on 'Ground' threw: cracked"));
}

}  // namespace
}  // namespace PhysicsTest
