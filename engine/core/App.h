#pragma once
// The application: time, the random source, the scene and the loop that drives
// them, plus the facilities (modules) that other engine folders install.
//
// One frame, App::Step(dt):
//  1. the frame counter advances; time: unscaled delta (clamped to 1/3 s), scaled delta = unscaled
//  x time scale;
//  2. input: modules read the platform's or a script's input;
//  3. physics steps while the accumulator holds a fixed step (0.02 s of scaled
//     time, at most MaxPhysicsStepsPerFrame): pending start hooks, every active
//     component's physics-step hook, modules simulate and deliver notifications,
//     sequences waiting for the physics step resume, deferred destruction flushes;
//  4. pending start hooks, then every active component's frame hook;
//  5. sequences whose wait ended resume; due one-shot timers fire;
//  6. modules animate (navigation, animation, tweens, effects);
//  7. late hooks, then modules' late pass (cameras);
//  8. deferred destruction flushes; a requested scene change happens;
//  9. modules render; end-of-frame waits resume.
// Within each pass modules run in the order of their ModuleRank.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/Trace.h"

namespace Engine {

class App;

// Where a module's passes run among the other modules', so that the frame order
// does not depend on which facility the game happened to use first. Modules of
// one rank run in installation order.
enum class ModuleRank : int {
    ScriptedInput,  // a script's events, queued for this frame's input
    Input,          // pointer and keys take effect
    Ui,             // pointer events and clicks, before the frame hooks see the input
    Services,       // deliveries such as the remote configuration
    Game,           // the game's own modules, and any that name no rank
    Physics,
    Navigation,  // crowd agents move
    Animation,   // animators, then timelines
    Tweens,      // after animation, so that tween writes win
    Effects,     // particles follow what moved
    Cameras,     // the camera director, after the tweens
    Presentation,
};

// A facility that joins the loop. Every pass is optional. What a pass throws is
// logged and the frame goes on (Failure.h).
class Module {
public:
    virtual ~Module() = default;
    virtual ModuleRank Rank() const { return ModuleRank::Game; }
    virtual void OnInput(App&) {}
    virtual void OnPhysicsStep(App&) {}
    virtual void OnAnimate(App&) {}
    virtual void OnLateFrame(App&) {}
    virtual void OnRender(App&) {}
};

struct AppOptions {
    uint64_t Seed = 1;
    std::filesystem::path DataDir = ".";
};

class App {
public:
    static constexpr int MaxPhysicsStepsPerFrame = 20;

    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Scene& GetScene() { return *m_Scene; }
    Time& GetTime() { return m_Time; }
    const Time& GetTime() const { return m_Time; }
    Random& GetRandom() { return m_Random; }
    SequenceRunner& Sequences() { return m_Sequences; }
    TimerService& Timers() { return m_Timers; }
    Trace& GetTrace() { return m_Trace; }
    const std::filesystem::path& DataDir() const { return m_Options.DataDir; }

    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) {
        m_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
    }

    // Modules run their passes by rank, then in installation order; one per type.
    template <class T>
    T& Install(std::unique_ptr<T> module) {
        T& installed = *module;
        m_ModuleByType[typeid(T)] = module.get();
        AddModule(std::move(module));
        return installed;
    }
    template <class T>
    T* FindModule() const {
        auto it = m_ModuleByType.find(typeid(T));
        return it == m_ModuleByType.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Advances exactly one frame of `unscaledDelta` real seconds. What game code
    // throws inside it is logged and the frame still runs to its end.
    void Step(float unscaledDelta);

    // Replaces the scene at the end of the frame: every non-persistent object is
    // destroyed, then the builder creates the named scene.
    void LoadScene(std::string name);
    void SetSceneBuilder(std::function<void(App&, const std::string&)> builder) {
        m_SceneBuilder = std::move(builder);
    }
    const std::string& SceneName() const { return m_SceneName; }
    // Loads a scene now, outside the loop (start-up); a scene that fails to build throws.
    void LoadSceneNow(const std::string& name);

    // Passes the application's pause and resume to every active component.
    void SetPaused(bool paused);

    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

private:
    void RunPhysicsSteps();
    void AddModule(std::unique_ptr<Module> module);
    void RunModules(void (Module::*pass)(App&), const char* name);

    AppOptions m_Options;
    Time m_Time;
    Random m_Random;
    SequenceRunner m_Sequences{m_Time};
    TimerService m_Timers{m_Time};
    Trace m_Trace{m_Time};
    std::vector<std::unique_ptr<Module>> m_Modules;
    std::unordered_map<std::type_index, Module*> m_ModuleByType;
    std::unique_ptr<Scene> m_Scene;
    std::function<void(App&, const std::string&)> m_SceneBuilder;
    std::string m_SceneName;
    std::string m_PendingScene;
    double m_PhysicsAccumulator = 0;
    int m_TargetFrameRate = 60;
    bool m_QuitRequested = false;
};

}  // namespace Engine
