#pragma once
// A particle effect: it plays each time it is enabled (instantiated or shown),
// emitting Burst particles at once and then EmissionRate per second for
// Duration seconds of scaled time, or for as long as it lives when Looping.
// Particles leave the object's position along its forward (+Z), within Spread
// degrees of it (180 sprays every way), live in world space so they stay
// behind when the object moves, fall with Gravity times world gravity and fade
// out over their lifetime. Each takes one of Colours at random (white without).
//
// A one-shot effect is done when it has stopped emitting and its last particle
// has died. Then, by WhenDone, its object is destroyed (effects spawned into the
// world clean up after themselves), deactivated (effects that are shown again
// later) or kept.
//
// The Particles module simulates every playing effect in the animation pass, so
// headless runs and tests see the same particles the window draws.

#include <cstdint>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {

template <class T>
class ComponentType;

enum class EffectEnd { Destroy, Deactivate, Keep };

struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    Color Colour{1};
    float Age = 0;
    float Lifetime = 1;
};

class ParticleEffect final : public Component {
public:
    float Duration = 1;
    bool Looping = false;
    float EmissionRate = 10;
    int32_t Burst = 0;
    float ParticleLifetime = 1;
    float Speed = 2;
    float Spread = 25;
    float Size = 0.2f;
    std::vector<Color> Colours;
    float Gravity = 0;
    EffectEnd WhenDone = EffectEnd::Destroy;

    static void Describe(ComponentType<ParticleEffect>& type);

    const std::vector<Particle>& Live() const { return m_Live; }
    // Seconds of scaled time since it started playing.
    float Age() const { return m_Age; }
    bool IsEmitting() const { return Looping || m_Age < Duration; }
    bool IsDone() const { return !IsEmitting() && m_Live.empty(); }

    // Starts over: no particles, age 0, then the burst.
    void Restart();
    // Advances by dt seconds; what the Particles module calls.
    void Simulate(float dt);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Emit(int count);

    std::vector<Particle> m_Live;
    float m_Age = 0;
    float m_Owed = 0;  // fractional particles carried to the next step
    Random m_Random;
};

class Particles final : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Effects; }
    // Finds the App's particle simulation, installing it on first use.
    static Particles& Of(App& app);

    // Enabled effects, in the order they were enabled.
    std::vector<ParticleEffect*> Playing() const;

    void OnAnimate(App& app) override;

private:
    friend class ParticleEffect;

    void Add(ParticleEffect& effect);
    void Remove(ParticleEffect& effect);
    // A seed of its own for each effect, so effects never draw from the game's random source.
    uint64_t NextSeed() { return ++m_Seeds; }

    std::vector<Handle<ParticleEffect>> m_Playing;
    uint64_t m_Seeds = 0;
};

}  // namespace Engine
