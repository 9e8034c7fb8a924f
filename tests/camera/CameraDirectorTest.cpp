/*
 * Steps a real app with two virtual cameras and checks what the director copies to the main
 * camera. A sits at the origin with field of view 40 and is live at first; B sits at x 10 with 60.
 * Tests switch by raising a priority, and the next frame merely starts the blend, at weight 0;
 * later frames advance it. Values on the way are thus simple fractions, such as (5, 0, 0, 50)
 * halfway from A to B.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

using namespace Engine;

namespace {

class CameraDirectorTest : public ::testing::Test {
protected:
    CameraDirectorTest() { mainObject.SetTag("MainCamera"); }

    // The priority is set last, after the component is added, so a new camera wins a tie with
    // older ones.
    VirtualCamera& MakeCamera(const std::string& name, Vec3 position, float fieldOfView,
                              int32_t priority) {
        Object& object = app.GetScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.FieldOfView = fieldOfView;
        camera.Priority = priority;
        return camera;
    }

    // The main camera's position and field of view, as one vector for comparisons.
    Vec4 MainState() const { return {main.GetTransform().Position(), main.FieldOfView}; }

    // Frames of a quarter second at most (the loop clamps longer ones); quarters add up exactly.
    void Step(float seconds) {
        // Step(0.5f) is two frames: right after a switch the first starts the blend and just the
        // second advances it.
        for (; seconds > 0; seconds -= 0.25f) app.Step(std::min(seconds, 0.25f));
    }

    // Declared first, because the members below are created in it and refer to it.
    App app;
    CameraDirector& director = CameraDirector::Of(app);
    Object& mainObject = app.GetScene().CreateObject("Main Camera");
    Camera& main = mainObject.AddComponent<Camera>();
    VirtualCamera& a = MakeCamera("A", {0, 0, 0}, 40, 10);
    VirtualCamera& b = MakeCamera("B", {10, 0, 0}, 60, 5);
};

// Works for Vec3 and Vec4. With MainState the field of view is the fourth component, so one
// distance covers place and lens.
MATCHER_P(Near, expected, "is within 0.001 of " + glm::to_string(expected)) {
    *result_listener << "is " << glm::to_string(arg);
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(CameraDirectorTest, FindsTheMainCameraByTagUnlessOneIsSet) {
    EXPECT_EQ(director.MainCamera(), &main);
    Object& other = app.GetScene().CreateObject("Other");
    Camera& second = other.AddComponent<Camera>();
    director.SetMainCamera(&second);
    EXPECT_EQ(director.MainCamera(), &second);
    Step(0.1f);
    EXPECT_EQ(other.GetTransform().Position(), a.GetTransform().Position());
    EXPECT_EQ(second.FieldOfView, 40);
}

// The live camera is known at once, without a frame in between.
TEST_F(CameraDirectorTest, TheHighestPriorityIsLiveAndTiesGoToTheLatestChange) {
    EXPECT_EQ(director.LiveCamera(), &a);
    // Raised as a growing counter: the last camera switched to is live.
    int32_t counter = 10;
    b.Priority = ++counter;
    EXPECT_EQ(director.LiveCamera(), &b);
    a.Priority = ++counter;
    EXPECT_EQ(director.LiveCamera(), &a);

    VirtualCamera& c = MakeCamera("C", {0, 5, 0}, 50, counter);
    EXPECT_EQ(director.LiveCamera(), &c);  // enabled last
    b.Priority = counter;
    EXPECT_EQ(director.LiveCamera(), &b);  // given its priority last
    b.SetEnabled(false);
    EXPECT_EQ(director.LiveCamera(), &c);
    c.GetObject().SetActive(false);
    EXPECT_EQ(director.LiveCamera(), &a);
    // B is disabled and C inactive by now, so with A gone no candidate is left.
    app.GetScene().DestroyImmediate(a.GetObject());
    EXPECT_EQ(director.LiveCamera(), nullptr);
}

// Despite the five-second blend, the first live camera is shown at once: there is no earlier one
// to come from.
TEST_F(CameraDirectorTest, CutsToTheFirstLiveCamera) {
    director.SetDefaultBlend({BlendStyle::Linear, 5});
    Step(0.1f);
    EXPECT_THAT(MainState(), Near(Vec4(0, 0, 0, 40)));
    EXPECT_FALSE(director.IsBlending());
}

// A quarter of the one-second blend gives x 2.5 and field of view 45; half gives 5 and 50, with
// the turn at 45 of 90 degrees. It still runs at three quarters and is over at the fourth advance.
TEST_F(CameraDirectorTest, ABlendMovesPositionRotationAndFieldOfViewOverItsDuration) {
    b.GetTransform().SetEulerAngles({0, 90, 0});
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    Step(0.25f);
    b.Priority = 20;
    Step(0.25f);  // the switch: the blend starts where the main camera was
    EXPECT_THAT(MainState(), Near(Vec4(0, 0, 0, 40)));
    EXPECT_TRUE(director.IsBlending());
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(2.5f, 0, 0, 45)));
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(5, 0, 0, 50)));
    EXPECT_NEAR(main.GetTransform().EulerAngles().y, 45, 1e-2f);
    Step(0.25f);
    EXPECT_TRUE(director.IsBlending());
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(10, 0, 0, 60)));
    EXPECT_NEAR(main.GetTransform().EulerAngles().y, 90, 1e-2f);
    EXPECT_FALSE(director.IsBlending());
}

// Scale 0 holds the blend at its start. At scale 0.5 a quarter-second frame counts as 0.125: an
// eighth of the way adds 1.25 to x and 2.5 to the field of view.
TEST_F(CameraDirectorTest, BlendsRunOnScaledTime) {
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    Step(0.25f);
    b.Priority = 20;
    Step(0.25f);
    app.GetTime().SetTimeScale(0);
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(0, 0, 0, 40)));
    app.GetTime().SetTimeScale(0.5f);
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(1.25f, 0, 0, 42.5f)));
}

struct CutCase {
    const char* Name;
    CameraBlend Blend;
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.Name;
}

class CameraCutTest : public CameraDirectorTest, public ::testing::WithParamInterface<CutCase> {};

// The frame in which C takes over must show C complete, though the blend from A to B is just a
// quarter done.
TEST_P(CameraCutTest, ReachesTheNewCameraInTheFrameOfTheSwitchEvenMidBlend) {
    VirtualCamera& c = MakeCamera("C", {0, 20, 0}, 80, 0);
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    Step(0.25f);
    b.Priority = 20;
    Step(0.5f);
    ASSERT_TRUE(director.IsBlending());

    director.SetDefaultBlend(GetParam().Blend);
    c.Priority = 30;
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(0, 20, 0, 80)));
    EXPECT_FALSE(director.IsBlending());
}

// A cut ignores its length of 2, and a curve of length 0 acts as a cut.
INSTANTIATE_TEST_SUITE_P(Blends, CameraCutTest,
                         ::testing::Values(CutCase{"CutStyle", {BlendStyle::Cut, 2}},
                                           CutCase{"ZeroLinear", {BlendStyle::Linear, 0}},
                                           CutCase{"ZeroEaseInOut", {BlendStyle::EaseInOut, 0}}),
                         [](const ::testing::TestParamInfo<CutCase>& test) {
                             return std::string(test.param.Name);
                         });

// The loop goes from A to B and back, priority 25 over 10 and then 30 over 25, with the same
// midpoint both ways. Its last Step ends the blend, so the next switch starts from a camera at
// rest.
TEST_F(CameraDirectorTest, TheDefaultBlendStaysInForceUntilChanged) {
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    Step(0.5f);
    for (VirtualCamera* next : {&b, &a}) {
        next->Priority += 20;
        Step(0.25f);
        Step(0.5f);
        EXPECT_THAT(MainState(), Near(Vec4(5, 0, 0, 50))) << next->GetObject().Name();
        Step(0.5f);
    }
    director.SetDefaultBlend({BlendStyle::Cut, 1});
    b.Priority += 40;
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(10, 0, 0, 60)));
}

struct DoubleSwitch {
    const char* Name;
    CameraBlend First;  // in force for the switch to B
    Vec4 Start;         // where the one blend to C starts
};

void PrintTo(const DoubleSwitch& c, std::ostream* out) {
    *out << c.Name;
}

class DoubleSwitchTest : public CameraDirectorTest,
                         public ::testing::WithParamInterface<DoubleSwitch> {};

// The switch to B must count under the blend in force when its priority was set, though that blend
// is replaced before the next frame. From (0, 0, 0, 40) the midpoint is (0, 10, 0, 60); from B's
// (10, 0, 0, 60) it is (5, 10, 0, 70).
TEST_P(DoubleSwitchTest, TwoSwitchesInOneFrameMakeOneBlendToTheSecond) {
    VirtualCamera& c = MakeCamera("C", {0, 20, 0}, 80, 0);
    Step(0.1f);
    // A switch to B, then a one-second blend to C, both before the director looks.
    director.SetDefaultBlend(GetParam().First);
    b.Priority = 20;
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    c.Priority = 21;
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(GetParam().Start));
    Step(0.5f);
    EXPECT_THAT(MainState(), Near((GetParam().Start + Vec4(0, 20, 0, 80)) * 0.5f));
    Step(0.5f);
    EXPECT_THAT(MainState(), Near(Vec4(0, 20, 0, 80)));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DoubleSwitchTest,
    ::testing::Values(
        // B was never shown: the blend starts where the main camera is, on A.
        DoubleSwitch{"BlendThenBlend", {BlendStyle::Linear, 1}, {0, 0, 0, 40}},
        // The cut put the main camera on B at once: the blend starts there.
        DoubleSwitch{"CutThenBlend", {BlendStyle::Cut, 0}, {10, 0, 0, 60}},
        DoubleSwitch{"ZeroLengthThenBlend", {BlendStyle::EaseInOut, 0}, {10, 0, 0, 60}}),
    [](const ::testing::TestParamInfo<DoubleSwitch>& test) {
        return std::string(test.param.Name);
    });

// C takes over when the blend from A to B is half done. The new blend starts at that point rather
// than at A or B, so halfway to C's (5, 10, 0, 30) lies (5, 5, 0, 40).
TEST_F(CameraDirectorTest, InterruptingABlendStartsFromTheBlendedPose) {
    VirtualCamera& c = MakeCamera("C", {5, 10, 0}, 30, 0);
    director.SetDefaultBlend({BlendStyle::Linear, 1});
    Step(0.1f);
    b.Priority = 20;
    Step(0.25f);
    Step(0.5f);
    ASSERT_THAT(MainState(), Near(Vec4(5, 0, 0, 50)));
    c.Priority = 30;
    Step(0.25f);
    EXPECT_THAT(MainState(), Near(Vec4(5, 0, 0, 50)));
    Step(0.5f);
    EXPECT_THAT(MainState(), Near(Vec4(5, 5, 0, 40)));
}

// Stands in for a tween: changes the live camera's lens in the animate pass.
class LensChange : public Module {
public:
    explicit LensChange(VirtualCamera& camera) : m_Camera(camera) {}
    void OnAnimate(App&) override { m_Camera.FieldOfView = 25; }

private:
    VirtualCamera& m_Camera;
};

// The frame that changes the lens to 25 must already show it, so the director has to copy the lens
// after the animate pass.
TEST_F(CameraDirectorTest, ALensChangeInTheAnimatePassShowsInTheSameFrame) {
    Step(0.1f);
    app.Install(std::make_unique<LensChange>(a));
    Step(0.1f);
    EXPECT_EQ(main.FieldOfView, 25);
}

// Following adds the offset to the target: (0, 0, 5) plus (0, 3, -4) is (0, 3, 1). Looking from
// there to the target gives (0, -3, 4), which stays the same when the target moves, as the camera
// moves with it in the same frame.
TEST_F(CameraDirectorTest, FollowAndLookAtPlaceTheCameraAfterItsTargets) {
    Object& target = app.GetScene().CreateObject("Target");
    target.GetTransform().SetPosition({0, 0, 5});
    a.Follow = target;
    a.FollowOffset = {0, 3, -4};
    a.LookAt = target;
    Step(0.1f);
    EXPECT_THAT(a.GetTransform().Position(), Near(Vec3(0, 3, 1)));
    EXPECT_THAT(a.GetTransform().Forward(), Near(glm::normalize(Vec3(0, -3, 4))));
    EXPECT_THAT(main.GetTransform().Position(), Near(Vec3(0, 3, 1)));

    target.GetTransform().SetPosition({2, 0, 5});
    Step(0.1f);
    EXPECT_THAT(main.GetTransform().Position(), Near(Vec3(2, 3, 1)));
    EXPECT_THAT(main.GetTransform().Forward(), Near(glm::normalize(Vec3(0, -3, 4))));
}

// Progress past 1 stays at weight 1. At 0.3 the weights must rise strictly from HardIn to HardOut.
// EaseInOut is symmetric, so its weights at 0.3 and 0.7 add up to 1, and it starts slower than
// Linear. Cut has full weight from the start.
TEST(CameraBlendTest, CurvesRunFromZeroToOneInTheirOrderOfEagerness) {
    const BlendStyle curves[] = {BlendStyle::HardIn, BlendStyle::EaseIn, BlendStyle::Linear,
                                 BlendStyle::EaseOut, BlendStyle::HardOut};
    for (const BlendStyle style : curves) {
        EXPECT_EQ(BlendWeight(style, 0), 0);
        EXPECT_EQ(BlendWeight(style, 1), 1);
        EXPECT_EQ(BlendWeight(style, 2), 1);
    }
    for (std::size_t i = 0; i + 1 < std::size(curves); ++i)
        EXPECT_LT(BlendWeight(curves[i], 0.3f), BlendWeight(curves[i + 1], 0.3f));
    for (const float t : {0.1f, 0.3f, 0.45f})
        EXPECT_NEAR(
            BlendWeight(BlendStyle::EaseInOut, t) + BlendWeight(BlendStyle::EaseInOut, 1 - t), 1,
            1e-6f);
    EXPECT_LT(BlendWeight(BlendStyle::EaseInOut, 0.1f), BlendWeight(BlendStyle::Linear, 0.1f));
    EXPECT_EQ(BlendWeight(BlendStyle::Cut, 0), 1);
}

}  // namespace
