/*
 * Runs the confetti as a timed sequence that can be cut short by a reset. Each burst shows one
 * object, writes a trace line and asks VibrationManager for its pulses.
 */
#include "game/services/ConfettiManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "game/services/VibrationManager.h"

namespace Brisklet {

void ConfettiManager::Describe(Engine::ComponentType<ConfettiManager>& type) {
    type.Field("Confettis", &ConfettiManager::Confettis);
}

void ConfettiManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void ConfettiManager::StartConfetti() {
    StartSequence(ConfettiSequence());
}

// Stopping comes before hiding, so a pending burst can't show an entry again.
void ConfettiManager::ResetConfettis() {
    // The confetti sequences are the only ones this manager runs.
    StopAllSequences();
    for (const auto& confetti : Confettis)
        if (confetti) confetti->SetActive(false);
}

Engine::Sequence ConfettiManager::ConfettiSequence() {
    co_await Engine::WaitForSeconds(StartDelay);
    for (std::size_t i = 0; i < Confettis.size(); ++i) {
        // An unset entry shows nothing but still gets its trace line, pulses and 0.5 s, so later
        // bursts keep their times: 0.2, 0.7, 1.2 s and so on.
        if (Engine::Object* confetti = Confettis[i].Get()) confetti->SetActive(true);
        GetApp().GetTrace().Write("ConfettiBurst", {{"index", i}});
        VibrationManager::Instance(GetApp()).VibrateConfetti();
        co_await Engine::WaitForSeconds(BurstInterval);
    }
}

}  // namespace Brisklet
