/*
 * Records how far shakes and punches carry an object from its start, frame by frame, and checks
 * the shape of that path. Follow builds a fresh seeded app for each recording, so paths depend on
 * the seed and the effect and not on earlier tests. Reversals counts turns along one axis of such
 * a path. Segment lengths are often whole numbers of 1/64 s frames, which puts the peaks on
 * recorded samples.
 */
#include <algorithm>
#include <functional>

#include "TweenFixture.h"
#include "engine/tween/ShakeCurve.h"

using namespace Engine;
using TweenTesting::Frame;

namespace {

using Path = std::vector<Vec3>;
using MakeShake = std::function<void(Tweens&, Object&)>;

constexpr Vec3 Start{1.5f, -2, 0.25f};

// Local positions frame by frame over `seconds`, of an object starting at Start.
Path Follow(uint64_t seed, const MakeShake& make, float seconds) {
    // A new app per call restarts its random numbers from the seed, which is what makes two
    // recordings comparable.
    App app({.Seed = seed});
    Object& object = app.GetScene().CreateObject("gun");
    object.GetTransform().SetLocalPosition(Start);
    make(Tweens::Of(app), object);
    Path path;
    // Entry i is taken after i + 1 steps, so it belongs to the time (i + 1) / 64; the tests below
    // index by that.
    for (int i = 0, n = static_cast<int>(seconds / Frame); i < n; ++i) {
        app.Step(Frame);
        path.push_back(object.GetTransform().LocalPosition() - Start);
    }
    return path;
}

MakeShake PositionShake(float duration, Vec3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    // Captured by value, because the function is called after the parameters here are gone.
    return [=](Tweens& tweens, Object& object) {
        tweens.ShakePosition(object, duration, strength, vibrato, randomness, fadeOut);
    };
}

// Times the motion along `axis` turns round.
int Reversals(const Path& path, int axis) {
    int reversals = 0;
    float direction = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = path[i][axis] - path[i - 1][axis];
        // A negative product means the two steps point opposite ways.
        if (step * direction < 0) ++reversals;
        // Standing still keeps the last direction, so steps of +1, 0, -1 count as one reversal.
        if (step != 0) direction = step;
    }
    return reversals;
}

TEST(ShakeTest, TheSameSeedShakesTheSameWayAndAnotherSeedDoesNot) {
    const MakeShake shake = PositionShake(0.5f, Vec3(1), 20, 90, true);
    EXPECT_EQ(Follow(7, shake, 0.5f), Follow(7, shake, 0.5f));
    EXPECT_NE(Follow(7, shake, 0.5f), Follow(8, shake, 0.5f));
}

struct StrengthCase {
    Vec3 Strength;
    float Randomness;
    bool FadeOut;
};

TEST(ShakeTest, NoAxisEverMovesFurtherThanItsStrength) {
    // Mixes a negative strength, unused axes, and randomness from none to 180 with and without
    // fading, since the limit has to hold per axis whatever the direction drawn.
    const StrengthCase cases[] = {{{0, 0.005f, -0.05f}, 90, true},
                                  {{1, 2, 3}, 180, false},
                                  {{0.5f, 0, 0}, 45, false},
                                  {{0, 0, 4}, 0, true}};
    for (const StrengthCase& c : cases) {
        for (const uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(seed);
            const Path path =
                Follow(seed, PositionShake(1, c.Strength, 12, c.Randomness, c.FadeOut), 1);
            float reach[3] = {0, 0, 0};
            for (const Vec3& offset : path)
                for (int axis = 0; axis < 3; ++axis)
                    reach[axis] = std::max(reach[axis], std::abs(offset[axis]));
            for (int axis = 0; axis < 3; ++axis) {
                // The relative part allows for rounding on large strengths. On an axis of zero
                // strength just the absolute 1e-6 is left, so it has to stay still.
                EXPECT_LE(reach[axis], std::abs(c.Strength[axis]) * (1 + 1e-5f) + 1e-6f) << axis;
                // Without this, a shake that did nothing would pass the limit above.
                if (c.Strength[axis] != 0) {
                    EXPECT_GT(reach[axis], 0.0f);
                }
            }
        }
    }
}

TEST(ShakeTest, WithoutRandomnessARotationShakeOnlyPitches) {
    App app;
    Object& arm = app.GetScene().CreateObject("arm");
    arm.GetTransform().SetLocalEulerAngles({20, 30, 40});
    // Read back instead of reusing 20, 30, 40, so both sides of the comparison have gone through
    // the same conversion.
    const Vec3 start = arm.GetTransform().LocalEulerAngles();
    Tweens::Of(app).ShakeRotation(arm, 1, Vec3(3, 0, 0), 8, 0, false);
    float reach = 0;
    for (int i = 0; i < 64; ++i) {
        app.Step(Frame);
        const Vec3 now = arm.GetTransform().LocalEulerAngles();
        EXPECT_NEAR(now.y, start.y, 1e-3f);
        EXPECT_NEAR(now.z, start.z, 1e-3f);
        reach = std::max(reach, std::abs(now.x - start.x));
    }
    // Eight swings in one second last 8 frames each, so a full swing falls on a step and reaches
    // the whole 3 degrees.
    EXPECT_NEAR(reach, 3.0f, 1e-3f);
}

TEST(ShakeTest, FadeOutBringsTheSwingsDownSteadilyToZero) {
    // 8 segments of 1/8 s: the peak of each is where it starts.
    const Path path = Follow(5, PositionShake(1, Vec3(2, 0, 0), 8, 0, true), 1);
    // Any number above the first peak of 2 will do to start the falling comparison.
    float previous = 3;
    for (std::size_t segment = 1; segment < 8; ++segment) {
        // A segment is 8 frames long, and the sample after 8 steps has index 7.
        const float peak = std::abs(path[segment * 8 - 1].x);
        // Falls in equal parts: segment 1 peaks at 2 * 7 / 7 = 2, segment 7 at 2 / 7, and the end
        // is zero.
        EXPECT_NEAR(peak, 2 * (8 - static_cast<float>(segment)) / 7, 1e-4f) << segment;
        EXPECT_LT(peak, previous);
        previous = peak;
    }
    EXPECT_EQ(path.back(), Vec3(0));
}

TEST(ShakeTest, MoreVibratoMeansMoreReversalsAndEvenAShortShakeGoesThereAndBack) {
    const int gentle = Reversals(Follow(3, PositionShake(1, Vec3(1, 0, 0), 4, 0, false), 1), 0);
    const int wild = Reversals(Follow(3, PositionShake(1, Vec3(1, 0, 0), 16, 0, false), 1), 0);
    EXPECT_GT(wild, gentle);
    // 10 * 0.125 is barely more than one segment, so the minimum of two applies: one out and one
    // back, seen on z, the axis with the most strength.
    const Path gunShake =
        Follow(3, PositionShake(0.125f, Vec3(0, 0.005f, -0.05f), 10, 90, true), 0.125f);
    EXPECT_GE(Reversals(gunShake, 2), 1);
}

struct ReturnCase {
    const char* Name;
    MakeShake Make;
};

TEST(ShakeTest, ShakesAndPunchesEndExactlyOnTheirStart) {
    const ReturnCase cases[] = {
        {"shake position", PositionShake(0.3f, Vec3(0, 0.005f, -0.05f), 10, 90, true)},
        {"shake without fade", PositionShake(0.3f, Vec3(1, 1, 1), 30, 180, false)},
        {"punch",
         [](Tweens& t, Object& o) {
             t.PunchPosition(o, {0, 0, -0.5f}, 0.3f, 10, 1);
         }},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // 0.3 s is 19.2 frames, so the effect ends between two steps. The comparison is exact: the
        // object must be put back on its start, not merely near it.
        EXPECT_EQ(Follow(11, c.Make, 0.5f).back(), Vec3(0));
    }
}

TEST(ShakeTest, ARotationShakeEndsOnItsStartRotation) {
    App app;
    Object& arm = app.GetScene().CreateObject("arm");
    arm.GetTransform().SetLocalEulerAngles({10, 200, -30});
    const Quat start = arm.GetTransform().LocalRotation();
    Tweens::Of(app).ShakeRotation(arm, 0.25f, Vec3(5, 5, 5), 40, 90, true);
    TweenTesting::Run(app, 0.5f);
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no
    // angle is left between them.
    EXPECT_NEAR(glm::abs(glm::dot(arm.GetTransform().LocalRotation(), start)), 1.0f, 1e-6f);
}

struct PunchCase {
    float Elasticity;
    float FurthestBack;  // along the punch, as a fraction of it
};

TEST(ShakeTest, APunchReachesItsVectorFirstAndSwingsBackByItsElasticity) {
    const Vec3 punch{0, 0, -0.5f};
    for (const PunchCase c : {PunchCase{1, -1}, PunchCase{0.5f, -0.5f}, PunchCase{0, 0}}) {
        SCOPED_TRACE(c.Elasticity);
        // 8 segments of 1/16 s.
        const Path path = Follow(
            1, [&](Tweens& t, Object& o) { t.PunchPosition(o, punch, 0.5f, 16, c.Elasticity); },
            0.5f);
        // One segment is 4 frames, so the fourth sample is the first peak, with the punch at full
        // length.
        EXPECT_EQ(path[3], punch);
        float furthestBack = 0;
        for (const Vec3& offset : path) {
            EXPECT_EQ(offset.x, 0.0f);
            EXPECT_EQ(offset.y, 0.0f);
            EXPECT_LE(std::abs(offset.z), 0.5f);
            // Dividing by the punch makes forward positive and backward negative: a z of 0.25
            // against -0.5 gives -0.5. Starting from 0 lets a punch without elasticity pass if it
            // does not cross its start.
            furthestBack = std::min(furthestBack, offset.z / punch.z);
        }
        EXPECT_FLOAT_EQ(furthestBack, c.FurthestBack);
    }
}

TEST(ShakeCurveTest, SegmentsFollowVibratoTimesDurationWithOneSwingAtLeast) {
    // The count is vibrato times duration, but at least two: 30 * 0.5 gives 15, while 10 * 0.1 = 1
    // and 0 * 1 = 0 are both raised to 2.
    const std::tuple<int, float, int> cases[] = {
        {10, 0.1f, 2}, {10, 0.2f, 2}, {10, 1, 10}, {30, 0.5f, 15}, {0, 1, 2}};
    for (const auto& [vibrato, duration, segments] : cases)
        EXPECT_EQ(ShakeSegments(vibrato, duration), segments);
}

}  // namespace
