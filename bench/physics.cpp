// One physics step of a busy level: 200 walking zombies of ten colliders each,
// and 1,000 sphere sweeps (bullets, sight checks) between steps.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace Engine;

// The offset is relative to the parent, so each part follows the zombie's root when Walk moves it.
Object& Part(Scene& scene, Object& parent, const char* name, Vec3 local) {
    Object& part = scene.CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(local);
    return part;
}

void Capsule(Object& o, float radius, float height) {
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
}

// A kinematic zombie: torso, head and eight limb capsules.
Object& Zombie(Scene& scene, Vec3 at) {
    Object& root = scene.CreateObject("Zombie");
    root.GetTransform().SetPosition(at);
    // A kinematic body goes where its transform is set instead of being pushed by gravity or
    // contacts, which lets Walk steer it by position alone.
    root.AddComponent<Rigidbody>().Kinematic = true;
    Part(scene, root, "Torso", {0, 1.2f, 0})
        .AddComponent<BoxCollider>()
        .SetSize({0.5f, 0.6f, 0.3f});
    Part(scene, root, "Head", {0, 1.7f, 0}).AddComponent<SphereCollider>().SetRadius(0.15f);
    // Each pass mirrors four capsules across x = 0, so the upper arms sit at -0.35 and 0.35. Two
    // passes give eight limbs, ten colliders with the torso and head.
    for (const float side : {-1.0f, 1.0f}) {
        Capsule(Part(scene, root, "UpperArm", {0.35f * side, 1.3f, 0}), 0.06f, 0.3f);
        Capsule(Part(scene, root, "LowerArm", {0.35f * side, 1.0f, 0}), 0.05f, 0.3f);
        Capsule(Part(scene, root, "Thigh", {0.12f * side, 0.7f, 0}), 0.08f, 0.4f);
        Capsule(Part(scene, root, "Shin", {0.12f * side, 0.25f, 0}), 0.06f, 0.4f);
    }
    return root;
}

// Zombies points at objects created in Game's scene, so the pointers are good only as long as Game
// lives.
struct Level {
    App Game;
    std::vector<Object*> Zombies;

    Level() {
        Scene& scene = Game.GetScene();
        Object& ground = scene.CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({120, 1, 120});
        for (int i = 0; i < 40; ++i) {
            Object& wall = scene.CreateObject("Wall");
            // Eight columns by five rows: wall 0 stands at x = -49, z = -40 and wall 39 at x = 49,
            // z = 40. The centre is at half the 3 m height, which rests the wall on the ground's
            // top at y = 0.
            wall.GetTransform().SetPosition(
                {static_cast<float>(i % 8) * 14 - 49, 1.5f, static_cast<float>(i / 8) * 20 - 40});
            wall.AddComponent<BoxCollider>().SetSize({6, 3, 0.5f});
        }
        // Twenty columns 5 m apart and ten rows 8 m apart, from x = -47.5 to 47.5 and z = -36 to
        // 36.
        for (int i = 0; i < 200; ++i)
            Zombies.push_back(&Zombie(scene, {static_cast<float>(i % 20) * 5 - 47.5f, 0,
                                              static_cast<float>(i / 20) * 8 - 36}));
        // One step here keeps the first step over the new objects out of the measured loop.
        Game.Step(Time::FixedStep);
    }

    // Zombies shuffle forward, as navigation would move them.
    void Walk() {
        for (Object* zombie : Zombies) {
            Transform& t = zombie->GetTransform();
            t.SetPosition(t.Position() + Vec3(0, 0, 0.02f));
        }
    }
};

void StepWithSphereSweeps(benchmark::State& state) {
    Level level;
    PhysicsWorld& world = PhysicsWorld::Of(level.Game);
    Random& random = level.Game.GetRandom();
    const auto sweeps = static_cast<int>(state.range(0));
    int hits = 0;
    for (auto _ : state) {
        level.Walk();
        level.Game.Step(Time::FixedStep);
        for (int i = 0; i < sweeps; ++i) {
            const Vec3 origin{random.Range(-50.0f, 50.0f), random.Range(0.5f, 1.8f),
                              random.Range(-45.0f, 45.0f)};
            Vec3 direction = random.OnUnitSphere();
            // Flattens the sweep towards the horizontal: (0.6, 0.8, 0) becomes (0.6, 0.08, 0), no
            // longer of unit length.
            direction.y *= 0.1f;
            hits += world.SphereCast(origin, 0.1f, direction, 40).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
    // Without sweeps the rate would divide by zero. Otherwise 100 iterations of 1000 sweeps with
    // 25,000 hits report 25.
    if (sweeps > 0)
        state.counters["hit%"] = 100.0 * hits / (static_cast<double>(state.iterations()) * sweeps);
    state.SetItemsProcessed(state.iterations() * sweeps);
}

}  // namespace

// Time per iteration is the time per physics step with that many sweeps; no
// sweeps is the step alone.
BENCHMARK(StepWithSphereSweeps)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);
