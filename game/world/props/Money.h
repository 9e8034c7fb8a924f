#pragma once
// The coin inside a money bubble: it turns about the vertical axis, one full
// turn every SpinSeconds of game time, for as long as it lives.

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

class Money : public Engine::Component {
public:
    static constexpr float SpinSeconds = 5.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::TweenHandle m_Spin;
};
