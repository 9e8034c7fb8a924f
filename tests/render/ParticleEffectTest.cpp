/*
 * Steps an app in fixed frames and checks how a ParticleEffect emits, moves, ages and ends.
 * AddEffect gives each test a short effect; several tests then change its fields and call Restart,
 * so that the run begins with the new values. An object that may destroy itself is watched through
 * a Handle, which tests false once the object is gone.
 */
#include <set>

#include "engine/content/Instantiate.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEffect.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::EffectEnd;
using Engine::Handle;
using Engine::Object;
using Engine::ParticleEffect;
using Engine::Vec3;

class ParticleEffectTest : public RenderFixture {
protected:
    // One second of emission at 10 a second, particles living half a second.
    ParticleEffect& AddEffect(EffectEnd whenDone = EffectEnd::Destroy, bool looping = false) {
        Object& object = scene.CreateObject("Effect");
        // The position test relies on this place: it expects its particle to start from (1, 2, 3).
        object.GetTransform().SetPosition({1, 2, 3});
        auto& effect = object.AddComponent<ParticleEffect>();
        effect.Duration = 1;
        effect.EmissionRate = 10;
        effect.ParticleLifetime = 0.5f;
        effect.Looping = looping;
        effect.WhenDone = whenDone;
        return effect;
    }

    // Steps a frame at a time until the object is gone, at most `seconds`; the seconds it took.
    float SecondsUntilGone(const Handle<Object>& object, float seconds) {
        float elapsed = 0;
        // The handle is tested before each step, so a frame counts only if the object was alive at
        // its start. The time limit ends the loop for an effect that never goes away.
        while (object && elapsed < seconds) {
            Step();
            elapsed += FrameTime;
        }
        return elapsed;
    }
};

TEST_F(ParticleEffectTest, AOneShotEffectRemovesItselfOnceItsLastParticleDies) {
    const Handle<Object> object = AddEffect().GetObject();
    // Half a second, the middle of the emission, so particles have to be live.
    Step(30);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<ParticleEffect>()->Live().empty());

    // Emission stops at 1 s and the last particle dies half a second later.
    EXPECT_NEAR(SecondsUntilGone(object, 5) + 30 * FrameTime, 1.5f, 3 * FrameTime);
    EXPECT_FALSE(object);
}

TEST_F(ParticleEffectTest, ALoopingEffectStaysAndKeepsEmitting) {
    ParticleEffect& effect = AddEffect(EffectEnd::Destroy, true);
    const Handle<Object> object = effect.GetObject();
    // Ten seconds, ten times the Duration, by which a one-shot effect would be long gone.
    Step(600);

    ASSERT_TRUE(object);
    EXPECT_TRUE(effect.IsEmitting());
    // Ten a second, each living half a second.
    EXPECT_NEAR(static_cast<float>(effect.Live().size()), 5.0f, 1.0f);
}

TEST_F(ParticleEffectTest, EmitsTheBurstThenItsRateForItsDuration) {
    ParticleEffect& effect = AddEffect(EffectEnd::Keep);
    effect.Burst = 7;
    effect.ParticleLifetime = 10;
    // Restart emits the burst at once, before a frame is stepped.
    effect.Restart();
    EXPECT_EQ(effect.Live().size(), 7u);

    // Two seconds, past the one second of emission: 10 particles at 10 a second join the 7 of the
    // burst. The lifetime of 10 s keeps all 17 alive to be counted.
    Step(120);
    EXPECT_EQ(effect.Live().size(), 17u);
    EXPECT_FALSE(effect.IsEmitting());
}

TEST_F(ParticleEffectTest, ParticlesLeaveAlongTheObjectsForwardAndStayInTheWorld) {
    ParticleEffect& effect = AddEffect(EffectEnd::Keep);
    // Without spread, and with a single burst particle and no further emission, there is one exact
    // path to predict.
    effect.Spread = 0;
    effect.Speed = 3;
    effect.Burst = 1;
    effect.EmissionRate = 0;
    effect.ParticleLifetime = 10;
    effect.GetTransform().SetEulerAngles({-90, 0, 0});  // forward is up
    effect.Restart();
    // The particle has already left from (1, 2, 3), so moving the object now must not carry it
    // along.
    effect.GetTransform().SetPosition({50, 0, 0});
    Step(30);

    ASSERT_EQ(effect.Live().size(), 1u);
    const Engine::Particle& p = effect.Live()[0];
    EXPECT_NEAR(glm::distance(p.Velocity, Vec3(0, 3, 0)), 0, 1e-4f);
    // Half a second at 3 units a second lifts it by 1.5, to (1, 3.5, 3).
    EXPECT_NEAR(glm::distance(p.Position, Vec3(1, 2 + 3 * 30 * FrameTime, 3)), 0, 1e-3f);
}

TEST_F(ParticleEffectTest, GravityPullsParticlesDown) {
    ParticleEffect& effect = AddEffect(EffectEnd::Keep);
    effect.Spread = 0;
    effect.Speed = 0;
    effect.Gravity = 1;
    effect.ParticleLifetime = 10;
    effect.Burst = 1;
    effect.EmissionRate = 0;
    effect.Restart();
    Step(60);

    ASSERT_EQ(effect.Live().size(), 1u);
    // One second of fall from rest gives about -9.81. The tolerance is a little more than one
    // frame's gain, 9.81 / 60 or about 0.16.
    EXPECT_NEAR(effect.Live()[0].Velocity.y, -9.81f, 0.2f);
}

TEST_F(ParticleEffectTest, AnEffectThatDeactivatesWhenDonePlaysAgainWhenShown) {
    ParticleEffect& effect = AddEffect(EffectEnd::Deactivate);
    effect.Burst = 4;
    Object& object = effect.GetObject();
    // Two seconds, past the 1.5 s at which the last particle dies.
    Step(120);
    ASSERT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(effect.Live().empty());

    // Activating the object restarts the effect at once: the burst is out and the age is 0 before
    // any step.
    object.SetActive(true);
    EXPECT_EQ(effect.Live().size(), 4u);
    EXPECT_EQ(effect.Age(), 0);
    // One more frame shows that the replay is not taken for a finished effect and switched off
    // again.
    Step();
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(ParticleEffectTest, NothingMovesWhileTimeStands) {
    ParticleEffect& effect = AddEffect();
    const Handle<Object> object = effect.GetObject();
    Step(10);
    const std::size_t count = effect.Live().size();
    app.GetTime().SetTimeScale(0);
    // Ten seconds of frames at time scale 0. The effect would end after 1.5 s of running time, so
    // a live object and an unchanged count show that nothing was emitted and nothing aged.
    Step(600);

    ASSERT_TRUE(object);
    EXPECT_EQ(effect.Live().size(), count);
}

TEST_F(ParticleEffectTest, ColoursArePickedFromTheEffectsList) {
    ParticleEffect& effect = AddEffect(EffectEnd::Keep);
    effect.Colours = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    // With 200 particles both colours are all but certain to turn up if they are picked evenly,
    // and a blend of the two would add another pair to the set.
    effect.Burst = 200;
    effect.Restart();

    std::set<std::pair<float, float>> seen;
    for (const Engine::Particle& p : effect.Live()) seen.insert({p.Colour.r, p.Colour.b});
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{{1, 0}, {0, 1}}));
}

// The shipped effect templates, spawned into the world, clean up after themselves.
class ShippedEffectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedEffectTest, RemovesItselfWhenSpawnedIntoTheWorld) {
    const Engine::ComponentRegistry registry = MakeRegistry();
    Engine::App app;
    Engine::Resources& resources =
        Engine::InstallContent(app, std::string(BRISKLET_SOURCE_DIR) + "/content", registry);
    const Handle<Object> effect =
        Engine::Instantiate(app.GetScene(), *resources.RequireTemplate(GetParam()));
    // One frame has to leave the effect alive with particles out; otherwise its later removal
    // would prove nothing.
    app.Step(FrameTime);
    ASSERT_TRUE(effect);
    ASSERT_NE(effect->GetComponent<ParticleEffect>(), nullptr);
    EXPECT_FALSE(effect->GetComponent<ParticleEffect>()->Live().empty());

    // Gives the effect at most ten more seconds and stops as soon as the handle is empty.
    for (int i = 0; i < 600 && effect; ++i) app.Step(FrameTime);
    EXPECT_FALSE(effect);
}

INSTANTIATE_TEST_SUITE_P(Effects, ShippedEffectTest,
                         ::testing::Values("Prefabs/Effects/Confetti", "Prefabs/Effects/Explosion",
                                           "Prefabs/Effects/Smoke", "Prefabs/Effects/Debris",
                                           "Prefabs/Effects/FlameImpact",
                                           "Prefabs/Effects/BubblePop"));

}  // namespace
}  // namespace RenderTest
