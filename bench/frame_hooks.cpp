// Cost of one frame's hook passes over many live components.

#include <benchmark/benchmark.h>

#include "engine/core/App.h"

namespace {

struct Spinner : Engine::Component {
    float Angle = 0;
    void OnFrame() override { Angle += GetApp().GetTime().DeltaTime() * 40.0f; }
    void OnPhysicsStep() override { Angle -= 0.001f; }
};

void FrameWithComponents(benchmark::State& state) {
    Engine::App app;
    Engine::Scene& scene = app.GetScene();
    const auto count = static_cast<int>(state.range(0));
    // Ten components per object under a few roots, like a level's props.
    for (int i = 0; i < count / 10; ++i) {
        Engine::Object& object = scene.CreateObject("prop");
        for (int c = 0; c < 10; ++c) object.AddComponent<Spinner>();
    }
    app.Step(1.0f / 60);  // start hooks
    for (auto _ : state) app.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
