/*
 * Animates the position, rotation and scale of one object and checks where it ends and which way
 * it went. An end rotation alone cannot tell a full turn from none, so the fixture adds up small
 * yaw changes frame by frame. That sum depends on the last yaw it saw, which a test must refresh
 * after posing the object by hand. Other tests cover world and local space and what becomes of a
 * tween whose target is destroyed.
 */
#include <functional>

#include "TweenFixture.h"

using namespace Engine;
using TweenTesting::Frame;

namespace {

class TransformTweenTest : public TweenTesting::TweenFixture {
protected:
    // Degrees turned about world up since the last call, the shorter way.
    float YawStep(const Transform& t) {
        const Vec3 f = t.Forward();
        // Zero when facing +z and 90 when facing +x.
        const float yaw = glm::degrees(std::atan2(f.x, f.z));
        // The raw difference jumps where the angle wraps: from 170 to -170 it is -340, which the
        // loops below bring to 20.
        float step = yaw - m_LastYaw;
        m_LastYaw = yaw;
        while (step > 180) step -= 360;
        while (step <= -180) step += 360;
        return step;
    }
    // Total turn over `seconds`, frame by frame.
    float TurnOver(const Transform& t, float seconds) {
        float turned = 0;
        // The sum is right as long as the object turns less than 180 degrees per frame, because
        // YawStep takes the shorter way.
        for (int i = 0, n = static_cast<int>(seconds / Frame); i < n; ++i) {
            app.Step(Frame);
            turned += YawStep(t);
        }
        return turned;
    }

    // Initialised after the base fixture, so the app already exists, and before the transform
    // below, which refers to it.
    Object& object = Make("object");
    Transform& transform = object.GetTransform();

private:
    float m_LastYaw = 0;
};

TEST_F(TransformTweenTest, FullTurnToThreeSixtyTurnsOnceRound) {
    tweens.LocalRotate(object, Vec3(0, 360, 0), 1, RotateMode::FullTurn).SetEase(Ease::Linear);
    // An end angle of 360 is the same pose as the start, so the half turn at mid-time shows that
    // the turn is really made.
    EXPECT_NEAR(TurnOver(transform, 0.5f), 180.0f, 1e-3f);
    EXPECT_NEAR(transform.Forward().z, -1.0f, 1e-5f);
    EXPECT_NEAR(TurnOver(transform, 0.5f), 180.0f, 1e-3f);
    EXPECT_NEAR(transform.Forward().z, 1.0f, 1e-5f);
}

TEST_F(TransformTweenTest, ARelativeFullTurnTurnsOnceRoundFromAnywhere) {
    transform.SetLocalEulerAngles({0, 45, 0});
    // Called for its side effect: it makes 45 degrees the baseline, or the first frame would count
    // the pose as turning.
    YawStep(transform);
    tweens.LocalRotate(object, Vec3(0, 360, 0), 1, RotateMode::FullTurn).SetRelative();
    EXPECT_NEAR(TurnOver(transform, 1), 360.0f, 1e-3f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(TransformTweenTest, IncrementalFullTurnsKeepTurningTheSameWay) {
    tweens.LocalRotate(object, Vec3(0, 360, 0), 0.5f, RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 1.125 s holds 2.25 passes, and 2.25 * 360 = 810. With 11.25 degrees per frame the sum stays
    // unambiguous.
    EXPECT_NEAR(TurnOver(transform, 1.125f), 810.0f, 1e-2f);
    // 810 is two whole turns and 90 degrees, which faces +x.
    EXPECT_NEAR(transform.Forward().x, 1.0f, 1e-4f);
}

TEST_F(TransformTweenTest, ShortestRotationCrossesZeroRatherThanGoingRound) {
    transform.SetLocalEulerAngles({0, 0, 9.47f});
    // The short way is 18.75 degrees through zero; the long way would be 341.25.
    tweens.LocalRotate(object, Vec3(0, 0, -9.28f), 1);
    for (int i = 0; i < 64; ++i) {
        app.Step(Frame);
        float z = transform.LocalEulerAngles().z;
        // Angles are read back from 0 to 360, so 350.72 becomes -9.28 and can be held against the
        // range.
        if (z > 180) z -= 360;
        EXPECT_GE(z, -9.28f - 1e-3f);
        EXPECT_LE(z, 9.47f + 1e-3f);
    }
    EXPECT_NEAR(transform.LocalEulerAngles().z, 360 - 9.28f, 1e-3f);
}

TEST_F(TransformTweenTest, ScaleTweensAnimateEveryAxisIncludingZToZero) {
    tweens.LocalScale(object, Vec3(1.1f, 1.1f, 0), 0.5f);
    Run(0.25f);
    // Halfway through the default ease-out the progress is 0.75, so z is 1 - 0.75 = 0.25 and x is
    // 1 + 0.1 * 0.75 = 1.075.
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.075f);
    Run(0.25f);
    EXPECT_EQ(transform.LocalScale(), Vec3(1.1f, 1.1f, 0));
}

struct MoveCase {
    const char* Name;
    std::function<TweenHandle(Tweens&, Handle<Object>)> Make;
    Vec3 WorldEnd;
};

TEST_F(TransformTweenTest, MovesReachTheirTargetInTheirSpace) {
    Object& parent = Make("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});  // local x is world -z
    object.SetParent(&parent, false);
    transform.SetLocalPosition({1, 2, 3});  // world (13, 2, -1)
    // Ends are in world space. With the parent turned, local z points along world x, so local (0,
    // 0, 1) is (11, 0, 0), and 1.2 along local x takes world z from -1 to -2.2.
    const MoveCase cases[] = {
        {"world",
         [](Tweens& t, Handle<Object> o) {
             return t.Move(o, {5, 6, 7}, 0.5f);
         },
         {5, 6, 7}},
        {"local",
         [](Tweens& t, Handle<Object> o) {
             return t.Move(o, {0, 0, 1}, 0.5f, Space::Self);
         },
         {11, 0, 0}},
        {"world y",
         [](Tweens& t, Handle<Object> o) { return t.MoveAxis(o, Coord::Y, -2, 0.5f); },
         {13, -2, -1}},
        {"local x by 1.2",
         [](Tweens& t, Handle<Object> o) {
             return t.MoveAxis(o, Coord::X, 1.2f, 0.5f, Space::Self).SetRelative();
         },
         {13, 2, -2.2f}},
        {"world by (0, 0, 30)",
         [](Tweens& t, Handle<Object> o) {
             return t.Move(o, {0, 0, 30}, 0.5f).SetRelative();
         },
         {13, 2, 29}},
    };
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(move.Name);
        // The cases share one object, so the start is restored before each; the relative and
        // single-axis moves depend on it.
        transform.SetLocalPosition({1, 2, 3});
        move.Make(tweens, object);
        Run(0.5f);
        const Vec3 end = transform.Position();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(end[axis], move.WorldEnd[axis], 1e-4f);
    }
}

TEST_F(TransformTweenTest, LookAtTurnsToFaceThePoint) {
    transform.SetPosition({1, 0, 1});
    // The point lies straight behind the object, 10 units along -z, so facing it takes a half
    // turn.
    tweens.LookAt(object, {1, 0, -9}, 1);
    Run(1);
    EXPECT_NEAR(transform.Forward().z, -1.0f, 1e-5f);
}

struct DestroyCase {
    const char* Name;
    bool Immediate;
};

TEST_F(TransformTweenTest, DestroyedTargetKillsTheTweenQuietly) {
    for (const DestroyCase destroy :
         {DestroyCase{"immediate", true}, DestroyCase{"deferred", false}}) {
        SCOPED_TRACE(destroy.Name);
        Object& doomed = Make("doomed");
        int completed = 0;
        // One tween that would complete and one that would run for ever, so both kinds are seen to
        // stop.
        const TweenHandle scale =
            tweens.LocalScale(doomed, Vec3(2), 0.5f).OnComplete([&] { ++completed; });
        const TweenHandle spin =
            tweens.LocalRotate(doomed, Vec3(0, 360, 0), 0.5f, RotateMode::FullTurn)
                .SetLoops(-1, LoopType::Incremental);
        Run(0.25f);
        if (destroy.Immediate) {
            app.GetScene().DestroyImmediate(doomed);
        } else {
            app.GetScene().Destroy(doomed);
        }
        // Runs well past the 0.5 s at which the scale tween would have completed.
        Run(1);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(scale.IsActive());
        EXPECT_FALSE(spin.IsActive());
        // The handle still remembers that it was given a tween; it is just no longer active.
        EXPECT_TRUE(spin.IsSet());
    }
}

TEST_F(TransformTweenTest, AValueTweenGivenATargetDiesWithIt) {
    int completed = 0;
    // The tween writes to the fixture's float and does not touch the object. The target merely
    // ties its life to that object, so the float stops at 0.5.
    TweenValue(1, 0.5f).SetEase(Ease::Linear).SetTarget(object).OnComplete([&] { ++completed; });
    Run(0.25f);
    app.GetScene().DestroyImmediate(object);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
}

}  // namespace
