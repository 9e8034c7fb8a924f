/*
 * Drives an animator through a real App by stepping time, and checks its state clocks, blend
 * weight, parameters and hand goals. The fixture gives each test a fresh object with the same
 * three states, whose lengths are what the expected numbers are worked out from. Two small
 * components act from creation hooks: one requests a fade before the animator itself is created,
 * the other sets hand goals during the IK pass.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

// Idle loops over 1 s, Walking over 1.2 s; Bite plays once over 2 s.
void AuthorStates(Animator& animator) {
    animator.States = {{"Idle", 1, true}, {"Walking", 1.2f, true}, {"Bite", 2, false}};
}

// Authored before creation, as a template's fields are.
Animator& AddAnimator(Object& object, const std::string& defaultState = "") {
    // The batch holds creation back until it goes out of scope on return, so the states and the
    // default are written before the animator picks its first state.
    Scene::CreationBatch batch(object.GetScene());
    Animator& animator = object.AddComponent<Animator>();
    AuthorStates(animator);
    animator.DefaultState = defaultState;
    return animator;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and each of these uses the one before it, so
    // the order must stay.
    App app;
    Object& body = app.GetScene().CreateObject("Zombie");
    Animator& animator = AddAnimator(body);
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOrTheFirst) {
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
    const Animator& hostage = AddAnimator(app.GetScene().CreateObject("Hostage"), "Walking");
    EXPECT_EQ(hostage.CurrentState().Name, "Walking");
    EXPECT_EQ(hostage.PreviousState(), nullptr);

    // Built in code: created at once, its states written afterwards.
    Animator& late = app.GetScene().CreateObject("Late").AddComponent<Animator>();
    AuthorStates(late);
    // This animator had no states when it was created, so it must pick its first one by the end of
    // this step.
    app.Step(0.25f);
    EXPECT_EQ(late.CurrentState().Name, "Idle");
}

struct FadeCase {
    const char* Target;
    float Normalized;
    float Seconds;  // the fade's length: Normalized x the target's length
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the case in
// failure messages.
void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.Target << " x " << c.Normalized;
}

class CrossFadeTest : public AnimatorTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFadeTest, BlendsForItsShareOfTheTargetLengthThenPlaysTheTargetAlone) {
    const FadeCase& c = GetParam();
    // Gives Idle a head start of 0.25 s, so its clock can be told apart from the target's.
    app.Step(0.25f);
    animator.CrossFade(c.Target, c.Normalized);
    EXPECT_EQ(animator.CurrentState().Name, c.Target);
    EXPECT_EQ(animator.BlendWeight(), 0);

    // For Bite x 0.1 the fade lasts 0.2 s: halfway, at 0.1 s, the weight is 0.5, Idle stands at
    // 0.35 s and Bite at 0.1 s, since both clocks run during the blend.
    app.Step(c.Seconds / 2);
    ASSERT_TRUE(animator.IsInTransition());
    ASSERT_NE(animator.PreviousState(), nullptr);
    EXPECT_EQ(animator.PreviousState()->Name, "Idle");
    EXPECT_NEAR(animator.PreviousState()->Time, 0.25f + c.Seconds / 2, 1e-5f);
    EXPECT_NEAR(animator.BlendWeight(), 0.5f, 1e-5f);
    EXPECT_NEAR(animator.CurrentState().Time, c.Seconds / 2, 1e-5f);

    // Stops 0.01 s short of the end and then covers the rest, which pins the fade's length from
    // both sides.
    app.Step(c.Seconds / 2 - 0.01f);
    EXPECT_TRUE(animator.IsInTransition());
    app.Step(0.01f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.PreviousState(), nullptr);
    EXPECT_EQ(animator.BlendWeight(), 1);
    EXPECT_EQ(animator.CurrentState().Name, c.Target);
    EXPECT_NEAR(animator.CurrentState().Time, c.Seconds, 1e-5f);
}

// The seconds follow from the lengths in AuthorStates: 0.1 x 2 = 0.2, 0.25 x 1.2 = 0.3 and 0.125 x
// 2 = 0.25. Change a length there and these must change too.
INSTANTIATE_TEST_SUITE_P(Fades, CrossFadeTest,
                         ::testing::Values(FadeCase{"Bite", 0.1f, 0.2f},
                                           FadeCase{"Walking", 0.25f, 0.3f},
                                           FadeCase{"Bite", 0.125f, 0.25f}));

TEST_F(AnimatorTest, ANewFadeInterruptsOneInProgressFromItsTarget) {
    // Half of Walking's 1.2 s makes a 0.6 s fade, still running when Bite is requested at 0.25 s.
    animator.CrossFade("Walking", 0.5f);
    app.Step(0.25f);
    animator.CrossFade("Bite", 0.1f);
    EXPECT_EQ(animator.PreviousState()->Name, "Walking");
    EXPECT_EQ(animator.CurrentState().Name, "Bite");
    EXPECT_EQ(animator.CurrentState().Time, 0);

    // Towards the state it is already heading for: the fade carries on.
    app.Step(0.1f);
    // The fade to Bite lasts 0.2 s, so 0.1 s in the weight is 0.5; a restart would put it back to
    // 0.
    animator.CrossFade("Bite", 0.1f);
    EXPECT_NEAR(animator.BlendWeight(), 0.5f, 1e-5f);
}

// A component created before the animator that fades it in its own creation hook.
class Driver : public Component {
public:
    // Puts this hook ahead of the animator's, although the test adds the driver second.
    int CreationOrder() const override { return -1; }

private:
    void OnCreate() override { GetObject().GetComponent<Animator>()->CrossFade("Walking", 0.25f); }
};

TEST(AnimatorCreationTest, AFadeIssuedBeforeTheAnimatorIsCreatedStartsFromTheDefaultState) {
    App app;
    Object& body = app.GetScene().CreateObject("Zombie");
    Animator* animator = nullptr;
    {
        // Creation hooks run when this scope closes, so the fade is requested while the animator
        // has its states but has not yet been created.
        Scene::CreationBatch batch(app.GetScene());
        animator = &body.AddComponent<Animator>();
        AuthorStates(*animator);
        body.AddComponent<Driver>();
    }
    EXPECT_EQ(animator->CurrentState().Name, "Walking");
    ASSERT_NE(animator->PreviousState(), nullptr);
    EXPECT_EQ(animator->PreviousState()->Name, "Idle");
    // A quarter of Walking's 1.2 s is a 0.3 s fade, so each of the two steps covers half of it.
    app.Step(0.15f);
    EXPECT_NEAR(animator->BlendWeight(), 0.5f, 1e-5f);
    app.Step(0.15f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentState().Name, "Walking");
}

TEST_F(AnimatorTest, PlayRestartsALoopingStateAndEndsAFade) {
    animator.Play("Walking");
    app.Step(0.3f);
    app.Step(0.3f);
    // Two steps of 0.3 s make 0.6 s of Walking's 1.2 s, hence 0.5.
    EXPECT_NEAR(animator.CurrentState().NormalizedTime(), 0.5f, 1e-5f);
    animator.Play("Walking");
    EXPECT_EQ(animator.CurrentState().NormalizedTime(), 0);

    // A fade over Idle's full 1 s, so it is still under way when Play cuts it short.
    animator.CrossFade("Idle", 1);
    app.Step(0.25f);
    animator.Play("Walking");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentState().Name, "Walking");
    EXPECT_EQ(animator.CurrentState().Time, 0);
}

TEST_F(AnimatorTest, LoopingStatesWrapAndOthersHoldTheirEnd) {
    for (int i = 0; i < 6; ++i) app.Step(0.25f);
    EXPECT_NEAR(animator.CurrentState().NormalizedTime(), 0.5f,
                1e-5f);  // Idle: 1.5 s of a 1 s loop
    animator.Play("Bite");
    // Runs 3 s of a 2 s state: it has to stop at 1, where a looping state would have wrapped to
    // 0.5.
    for (int i = 0; i < 12; ++i) app.Step(0.25f);
    EXPECT_EQ(animator.CurrentState().NormalizedTime(), 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndIgnoresRequests) {
    animator.CrossFade("Walking", 0.5f);
    app.Step(0.25f);
    animator.SetEnabled(false);
    // Time passing while disabled must not count: Walking stays at 0.25 s, and the 0.6 s fade at
    // 0.25 / 0.6, about 0.42.
    app.Step(0.25f);
    animator.CrossFade("Bite", 0.1f);
    animator.Play("Idle");
    EXPECT_EQ(animator.CurrentState().Name, "Walking");
    EXPECT_EQ(animator.CurrentState().Time, 0.25f);
    EXPECT_NEAR(animator.BlendWeight(), 0.25f / 0.6f, 1e-5f);

    animator.SetEnabled(true);
    // Now the component is enabled but its object is inactive, which must hold the clock just the
    // same; once active again it goes on from 0.25 s to 0.5 s without catching up.
    body.SetActive(false);
    app.Step(0.25f);
    EXPECT_EQ(animator.CurrentState().Time, 0.25f);
    body.SetActive(true);
    app.Step(0.25f);
    EXPECT_EQ(animator.CurrentState().Time, 0.5f);
}

TEST_F(AnimatorTest, AnUnknownStateIsReportedAndIgnored) {
    // Collects the log while in scope, so the test can check that the message names the unknown
    // state.
    const Log::Capture log;
    animator.CrossFade("Dance", 0.1f);
    animator.Play("Dance");
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(log.Contains("Dance"));
}

TEST_F(AnimatorTest, FloatParametersReadZeroUntilSet) {
    EXPECT_EQ(animator.GetFloat("animationOffset"), 0);
    animator.SetFloat("animationOffset", 0.7f);
    animator.SetFloat("walkingSpeed", 2);
    // Overwrites the value just set: the test expects 3, not a sum of 5.
    animator.SetFloat("walkingSpeed", 3);
    EXPECT_EQ(animator.GetFloat("animationOffset"), 0.7f);
    EXPECT_EQ(animator.GetFloat("walkingSpeed"), 3);
}

// Reaches both hands for the target node in every IK pass, as a character's IK does.
class HandReach : public Component {
public:
    Handle<Object> Target;

private:
    void OnCreate() override {
        m_Subscription =
            GetObject().GetComponent<Animator>()->IKPass().Subscribe([this](Animator& animator) {
                // Target is read without a check, so it has to be set before the first IK pass
                // runs.
                const Transform& target = Target->GetTransform();
                const IKGoal goal{target.Position(), target.Rotation(), 1, 1};
                animator.SetIKGoal(Hand::Left, goal);
                animator.SetIKGoal(Hand::Right, goal);
            });
    }

    // Kept as a member because the handler captures this; the subscription must not outlive the
    // component.
    Subscription m_Subscription;
};

TEST_F(AnimatorTest, HandsReachTheirTargetWithFullWeightWhileTheHookRuns) {
    Object& grip = app.GetScene().CreateObject("Grip");
    grip.GetTransform().SetPosition({1, 2, 3});
    grip.GetTransform().SetEulerAngles({0, 30, 0});
    HandReach& reach = body.AddComponent<HandReach>();
    // The creation hook has already subscribed by now, but the handler reads the target in the
    // pass, so setting it before the next step is early enough.
    reach.Target = grip;
    app.Step(0.1f);
    for (const Hand hand : {Hand::Left, Hand::Right}) {
        const IKGoal& goal = animator.GetIKGoal(hand);
        EXPECT_EQ(goal.Position, Vec3(1, 2, 3));
        // The dot product of two unit quaternions is 1 when they are the same rotation, which
        // allows for rounding.
        EXPECT_NEAR(glm::dot(goal.Rotation, grip.GetTransform().Rotation()), 1, 1e-6f);
        EXPECT_EQ(goal.PositionWeight, 1);
        EXPECT_EQ(goal.RotationWeight, 1);
    }

    grip.GetTransform().SetPosition({4, 5, 6});
    app.Step(0.1f);
    EXPECT_EQ(animator.GetIKGoal(Hand::Right).Position, Vec3(4, 5, 6));

    // With the handler gone, no one renews the goals, and the weights must fall to 0 rather than
    // keep the last pass's 1.
    app.GetScene().DestroyImmediate(reach);
    app.Step(0.1f);
    EXPECT_EQ(animator.GetIKGoal(Hand::Left).PositionWeight, 0);
    EXPECT_EQ(animator.GetIKGoal(Hand::Right).RotationWeight, 0);
}

}  // namespace
