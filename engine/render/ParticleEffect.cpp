/*
 * Simulates particles on the CPU and ends effects that have run out. Enabling an effect seeds its
 * random source, adds it to the App's Particles list and restarts it; disabling takes it off the
 * list and drops its particles. Each animation pass steps the listed effects through Simulate,
 * which ages and moves existing particles, removes expired ones and then emits new ones. Once an
 * effect reports done, its WhenDone choice is applied to the owning object.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

constexpr float GravityAcceleration = 9.81f;

// A unit direction within `spread` degrees of +Z, spread evenly over that cap.
Vec3 ConeDirection(Random& random, float spread) {
    // Clamping matters because cosine rises again past 180 degrees, which would narrow the cap
    // instead of keeping it a full sphere.
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // Equal slices of z cover equal areas of a sphere, so a uniform z gives an even spread where a
    // uniform angle would crowd the axis. A spread of 180 draws z from -1 to 1.
    const float z = random.Range(cosSpread, 1.0f);
    const float around = random.Range(0.0f, glm::two_pi<float>());
    // The max guards the square root against a slightly negative value from rounding when z is
    // near 1.
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

}  // namespace

void ParticleEffect::Describe(ComponentType<ParticleEffect>& type) {
    type.Field("Duration", &ParticleEffect::Duration)
        .Field("Looping", &ParticleEffect::Looping)
        .Field("EmissionRate", &ParticleEffect::EmissionRate)
        .Field("Burst", &ParticleEffect::Burst)
        .Field("ParticleLifetime", &ParticleEffect::ParticleLifetime)
        .Field("Speed", &ParticleEffect::Speed)
        .Field("Spread", &ParticleEffect::Spread)
        .Field("Size", &ParticleEffect::Size)
        .Field("Colors", &ParticleEffect::Colours)
        .Field("Gravity", &ParticleEffect::Gravity)
        .EnumField("WhenDone", &ParticleEffect::WhenDone,
                   {{"Destroy", EffectEnd::Destroy},
                    {"Deactivate", EffectEnd::Deactivate},
                    {"Keep", EffectEnd::Keep}});
}

void ParticleEffect::Restart() {
    m_Live.clear();
    m_Age = 0;
    // Dropping the carried fraction keeps a replay from emitting its first particle early.
    m_Owed = 0;
    Emit(Burst);
}

void ParticleEffect::Simulate(float dt) {
    const Vec3 fall(0, -GravityAcceleration * Gravity, 0);
    for (Particle& p : m_Live) {
        p.Age += dt;
        // Velocity changes before position, so a step already moves with the speed it ends on.
        // Particles emitted below are not moved until the next step.
        p.Velocity += fall * dt;
        p.Position += p.Velocity * dt;
    }
    std::erase_if(m_Live, [](const Particle& p) { return p.Age >= p.Lifetime; });

    // Emission stops at Duration exactly, whatever the step length.
    const float emitting = Looping ? dt : std::clamp(Duration - m_Age, 0.0f, dt);
    // Age advances only after the emitting time is taken from it: with Duration 1, age 0.95 and dt
    // 0.1, just 0.05 seconds emit.
    m_Age += dt;
    m_Owed += std::max(0.0f, EmissionRate) * emitting;
    // A little slack, so sixty steps of a sixtieth at 10 a second make 10 and not 9.
    const float whole = std::floor(m_Owed + 1e-4f);
    // The slack can leave this a hair below zero, which is carried on too, so rounding up early
    // adds no particles over time.
    m_Owed -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleEffect::Emit(int count) {
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.Position();
    const Quat rotation = transform.Rotation();
    // A count of zero or less, such as a negative Burst, adds nothing.
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.Position = origin;
        p.Velocity = rotation * ConeDirection(m_Random, Spread) * Speed;
        p.Lifetime = std::max(ParticleLifetime, 0.0f);
        if (!Colours.empty())
            p.Colour = Colours[static_cast<std::size_t>(
                m_Random.Range(0, static_cast<int32_t>(Colours.size())))];
        m_Live.push_back(p);
    }
}

void ParticleEffect::OnEnable() {
    Particles& particles = Particles::Of(GetApp());
    // Seeding comes before Restart because the burst already draws directions and colours from
    // this source.
    m_Random.SetSeed(particles.NextSeed());
    particles.Add(*this);
    Restart();
}

void ParticleEffect::OnDisable() {
    Particles::Of(GetApp()).Remove(*this);
    m_Live.clear();
}

Particles& Particles::Of(App& app) {
    if (Particles* particles = app.FindModule<Particles>()) return *particles;
    return app.Install(std::make_unique<Particles>());
}

std::vector<ParticleEffect*> Particles::Playing() const {
    std::vector<ParticleEffect*> playing;
    // Handles that no longer resolve are skipped, so the result holds no null pointers.
    for (const Handle<ParticleEffect>& effect : m_Playing)
        if (ParticleEffect* e = effect.Get()) playing.push_back(e);
    return playing;
}

void Particles::Add(ParticleEffect& effect) {
    m_Playing.emplace_back(effect);
}

void Particles::Remove(ParticleEffect& effect) {
    std::erase_if(m_Playing, [&](const Handle<ParticleEffect>& h) { return h.Get() == &effect; });
}

void Particles::OnAnimate(App& app) {
    const float dt = app.GetTime().DeltaTime();
    // A copy: finishing an effect may disable it, which edits the list.
    for (ParticleEffect* effect : Playing()) {
        effect->Simulate(dt);
        if (!effect->IsDone()) continue;
        Object& object = effect->GetObject();
        switch (effect->WhenDone) {
            case EffectEnd::Destroy:
                if (!object.IsPendingDestroy()) object.GetScene().Destroy(object);
                break;
            case EffectEnd::Deactivate:
                object.SetActive(false);
                break;
            // A kept effect stays in the list and goes on being stepped with nothing to emit until
            // it is disabled or restarted.
            case EffectEnd::Keep:
                break;
        }
    }
}

}  // namespace Engine
