#pragma once
// An App with its tween module, a float the tests animate, and stepping in a
// frame length that sums exactly, so runs land on the times the tests name.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/tween/Tweens.h"

namespace TweenTesting {

using Log = std::vector<std::string>;

inline constexpr float Frame = 1.0f / 64.0f;

inline void Run(Engine::App& app, float seconds, float frame = Frame) {
    const auto frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) app.Step(frame);
}

class TweenFixture : public ::testing::Test {
protected:
    Engine::TweenHandle TweenValue(float to, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    void Run(float seconds, float frame = Frame) { TweenTesting::Run(app, seconds, frame); }
    Engine::Object& Make(const std::string& name) { return app.GetScene().CreateObject(name); }

    float value = 0;
    Log log;
    Engine::App app;
    Engine::Tweens& tweens = Engine::Tweens::Of(app);
};

}  // namespace TweenTesting
