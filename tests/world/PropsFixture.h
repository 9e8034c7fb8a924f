#pragma once
// The shipped prop prefabs on open ground beside the game's own characters,
// with real bullets to fire at them and the trace to read what happened.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TraceFile.h"
#include "tests/world/WorldFixture.h"

namespace WorldTest {

inline constexpr const char* BarrelPrefab = "Prefabs/Props/Barrel";
inline constexpr const char* CratePrefab = "Prefabs/Props/Crate";
inline constexpr const char* OilStainPrefab = "Prefabs/Props/OilStain";
inline constexpr const char* BarricadePrefab = "Prefabs/Props/Barricade";
inline constexpr const char* PlankPrefab = "Prefabs/Props/Plank";
inline constexpr const char* MoneyBubblePrefab = "Prefabs/Props/MoneyBubble";
inline constexpr const char* ZombiePrefab = "Prefabs/Zombies/ZombieBasic";
inline constexpr const char* HostagePrefab = "Prefabs/Hostage";

class PropsFixture : public WorldFixture {
protected:
    // The level of StartLevel, with the trace written to a file of the test's own.
    void StartWithProps(const std::vector<nlohmann::json>& children, bool navigation = false) {
        StartLevel(children, navigation);
        app->GetTrace().Open(m_TraceFolder.Path() / "trace.jsonl");
    }

    // The component T on the level's object at `path`.
    template <class T>
    T& Prop(const std::string& path) {
        Engine::Object* found = CurrentLevel()->GetObject().Find(path);
        if (!found) throw std::invalid_argument("no object " + path);
        T* component = found->GetComponent<T>();
        if (!component) throw std::invalid_argument("nothing of that kind on " + path);
        return *component;
    }
    bool Exists(const std::string& path) {
        return CurrentLevel()->GetObject().Find(path) != nullptr;
    }

    // A shipped bullet (the rifle's unless named) leaving `from` towards `to`.
    Engine::Handle<Engine::Object> FireBullet(Engine::Vec3 from, Engine::Vec3 to,
                                              const char* bullet = "Prefabs/Bullets/Bullet") {
        auto* resources = app->FindModule<Engine::Resources>();
        return &Engine::Instantiate(app->GetScene(), *resources->LoadTemplate(bullet), from,
                                    Engine::LookRotation(glm::normalize(to - from)));
    }
    // Frames enough for exactly one physics step.
    void OnePhysicsStep() {
        const uint64_t steps = app->GetTime().PhysicsStepCount();
        while (app->GetTime().PhysicsStepCount() == steps) Step();
    }

    // Every trace line of that event so far.
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Flush();
        return TestSupport::Named(TestSupport::ReadTrace(m_TraceFolder.Path() / "trace.jsonl"),
                                  name);
    }

private:
    TestSupport::ScratchFolder m_TraceFolder;
};

}  // namespace WorldTest
