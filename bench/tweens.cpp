// Cost of one frame's tween pass with many running tweens: a mix of value
// tweens, transform tweens and sequences, as a busy level would have.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

void FrameWithTweens(benchmark::State& state) {
    App app;
    Tweens& tweens = Tweens::Of(app);
    const auto count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    // Every tween loops for ever, so the count stays the same frame after frame.
    // Each group of eight: two float tweens, four transform tweens, and a sequence of two.
    for (int i = 0; i + 8 <= count; i += 8) {
        float& a = values[static_cast<std::size_t>(i)];
        float& b = values[static_cast<std::size_t>(i) + 1];
        tweens.To([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.5f)
            .SetLoops(-1, LoopType::BackAndForth);
        tweens.To([&b] { return b; }, [&b](float v) { b = v; }, 80.0f, 0.1f)
            .SetLoops(-1, LoopType::Restart);
        Object& object = app.GetScene().CreateObject("prop");
        tweens.Move(object, {0, 1, 0}, 1.0f).SetLoops(-1, LoopType::BackAndForth);
        tweens.LocalScale(object, Vec3(1.1f, 1.1f, 0), 0.4f).SetLoops(-1, LoopType::BackAndForth);
        tweens.LocalRotate(object, Vec3(0, 360, 0), 5.0f, RotateMode::FullTurn)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
        tweens.MoveAxis(object, Coord::X, 2.0f, 0.7f, Space::Self)
            .SetLoops(-1, LoopType::BackAndForth);
        Object& bar = app.GetScene().CreateObject("bar");
        tweens.CreateSequence()
            .Append(tweens.LocalRotate(bar, Vec3(0, 60, 0), 0.3f).SetEase(Ease::OutCubic))
            .Append(tweens.LocalRotate(bar, Vec3(0, 0, 0), 0.6f).SetEase(Ease::InOutCubic))
            .SetLoops(-1);
    }
    app.Step(1.0f / 60);  // every tween begins
    for (auto _ : state) app.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
