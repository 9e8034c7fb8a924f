#pragma once
// Fires the confetti of the level-passed screen one effect after another:
// 0.2 s after the start, then each entry of Confettis in order is shown, with
// its pulses and a "ConfettiBurst" trace line, 0.5 s apart (game time). A reset
// stops the sequence at once and hides every entry; it also runs on the
// manager's first frame. A scene manager: the most recently created one is the
// shared instance until it is destroyed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class ConfettiManager : public Engine::Component {
public:
    static constexpr double StartDelay = 0.2;
    static constexpr double BurstInterval = 0.5;

    std::vector<Engine::Handle<Engine::Object>> Confettis;

    static void Describe(Engine::ComponentType<ConfettiManager>& type);
    static ConfettiManager* Instance() { return m_Instance; }

    void StartConfetti();
    void ResetConfettis();

protected:
    void OnCreate() override { m_Instance = this; }
    void OnStart() override { ResetConfettis(); }
    void OnDestroy() override;

private:
    Engine::Sequence ConfettiSequence();

    static inline ConfettiManager* m_Instance = nullptr;
};

}  // namespace Brisklet
