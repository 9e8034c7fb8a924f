#pragma once
// A component that records every hook it receives into a shared log, for tests
// that assert the exact order of the loop.

#include <string>
#include <vector>

#include "engine/core/App.h"

namespace EngineTest {

using Trail = std::vector<std::string>;

class Probe : public Engine::Component {
public:
    explicit Probe(Trail& log, std::string name = "probe", int creationOrder = 0)
        : m_Log(log), m_Name(std::move(name)), m_CreationOrder(creationOrder) {}

    int CreationOrder() const override { return m_CreationOrder; }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnDisable() override { Record("disable"); }
    void OnStart() override { Record("start"); }
    void OnPhysicsStep() override { Record("step"); }
    void OnFrame() override { Record("frame"); }
    void OnLateFrame() override { Record("late"); }
    void OnDestroy() override { Record("destroy"); }

    void Record(const std::string& what) { m_Log.push_back(m_Name + ":" + what); }

private:
    Trail& m_Log;
    std::string m_Name;
    int m_CreationOrder;
};

inline constexpr float Frame = 1.0f / 60.0f;

inline void StepFrames(Engine::App& app, int frames, float dt = Frame) {
    for (int i = 0; i < frames; ++i) app.Step(dt);
}

}  // namespace EngineTest
