#include "engine/core/App.h"

#include <algorithm>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace Engine {

App::App(AppOptions options)
    : m_Options(std::move(options)),
      m_Random(m_Options.Seed),
      m_Scene(std::make_unique<Scene>(*this)) {}

App::~App() {
    // Objects go first: their destroy hooks may still use modules and services.
    m_Scene.reset();
    m_Trace.Close();
}

void App::Step(float unscaledDelta) {
    Time& t = m_Time;
    ++t.m_FrameCount;
    t.m_RealTime += std::max(0.0f, unscaledDelta);
    t.m_UnscaledDeltaTime = std::clamp(unscaledDelta, 0.0f, Time::MaxFrameDelta);
    t.m_DeltaTime = t.m_UnscaledDeltaTime * t.m_TimeScale;
    t.m_UnscaledTime += t.m_UnscaledDeltaTime;
    t.m_GameTime += t.m_DeltaTime;

    RunModules(&Module::OnInput, "OnInput");

    RunPhysicsSteps();

    Scene& scene = *m_Scene;
    scene.RunPendingStarts();
    scene.DispatchFrame();

    m_Sequences.ResumeFrameWaits();
    m_Timers.FireDue();

    RunModules(&Module::OnAnimate, "OnAnimate");

    scene.DispatchLateFrame();
    RunModules(&Module::OnLateFrame, "OnLateFrame");

    scene.FlushDestroyed();
    if (!m_PendingScene.empty()) {
        const std::string name = std::exchange(m_PendingScene, {});
        CallGuarded([&] { LoadSceneNow(name); }, [&] { return "loading scene '" + name + "'"; });
    }

    RunModules(&Module::OnRender, "OnRender");
    m_Sequences.ResumeEndOfFrameWaits();
}

namespace {
// Frame deltas are floats; this keeps 50 frames of 0.02 s from making only 49 steps.
constexpr double StepTolerance = 1e-6;
}  // namespace

void App::RunPhysicsSteps() {
    Time& t = m_Time;
    m_PhysicsAccumulator += t.m_DeltaTime;
    // Steps run at the scaled times they stand for, which lag the frame's time.
    double stepTime = t.m_GameTime - m_PhysicsAccumulator;
    int steps = 0;
    while (m_PhysicsAccumulator >= Time::FixedStep - StepTolerance &&
           steps < MaxPhysicsStepsPerFrame) {
        m_PhysicsAccumulator -= Time::FixedStep;
        stepTime += Time::FixedStep;
        ++steps;
        t.m_InPhysicsStep = true;
        t.m_PhysicsTime = stepTime;
        m_Scene->RunPendingStarts();
        m_Scene->DispatchPhysicsStep();
        RunModules(&Module::OnPhysicsStep, "OnPhysicsStep");
        ++t.m_PhysicsStepCount;
        m_Sequences.ResumePhysicsStepWaits();
        t.m_InPhysicsStep = false;
        m_Scene->FlushDestroyed();
    }
    // Time beyond the step budget is dropped rather than carried into later frames.
    if (steps == MaxPhysicsStepsPerFrame)
        m_PhysicsAccumulator = std::min<double>(m_PhysicsAccumulator, Time::FixedStep);
}

void App::AddModule(std::unique_ptr<Module> module) {
    const ModuleRank rank = module->Rank();
    const auto after = std::upper_bound(
        m_Modules.begin(), m_Modules.end(), rank,
        [](ModuleRank r, const std::unique_ptr<Module>& m) { return r < m->Rank(); });
    m_Modules.insert(after, std::move(module));
}

void App::RunModules(void (Module::*pass)(App&), const char* name) {
    // A snapshot: a pass may install a module (facilities are created on first
    // use), which joins from the next pass. Modules are never removed.
    std::vector<Module*> modules;
    modules.reserve(m_Modules.size());
    for (const auto& module : m_Modules) modules.push_back(module.get());
    for (Module* module : modules) {
        CallGuarded([&] { (module->*pass)(*this); },
                    [&] { return std::string(name) + " of module " + ClassName(typeid(*module)); });
    }
}

void App::LoadScene(std::string name) {
    m_PendingScene = std::move(name);
}

void App::LoadSceneNow(const std::string& name) {
    m_Scene->DestroyNonPersistent();
    if (m_SceneBuilder) {
        m_SceneBuilder(*this, name);
    } else {
        Log::Error("no scene builder installed; scene '{}' stays empty", name);
    }
    m_SceneName = name;
    m_Trace.Write("SceneLoaded", {{"scene", name}});
}

void App::SetPaused(bool paused) {
    m_Scene->DispatchAppPause(paused);
}

}  // namespace Engine
