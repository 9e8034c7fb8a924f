/*
 * Keeps one endless turning tween, begun at creation and killed at destruction.
 */
#include "game/world/props/Money.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void Money::OnCreate() {
    // Each loop adds 360 degrees at even speed, 72 a second.
    m_Spin = Engine::Tweens::Of(GetApp())
                 .LocalRotate(Engine::Handle<Engine::Object>(&GetObject()), Engine::Vec3(0, 360, 0),
                              SpinSeconds, Engine::RotateMode::FullTurn)
                 .SetRelative()
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Incremental)
                 .SetScaledTime();
}

void Money::OnDestroy() {
    // An endless tween never finishes by itself.
    m_Spin.Kill();
}
