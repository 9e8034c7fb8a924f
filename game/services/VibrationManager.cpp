/*
 * Sends named haptic operations through one shared routine, Vibrate, which checks the setting,
 * plays the pulses, then logs and traces. The public operations differ only in label, pulse kind
 * and count. One instance is kept across scenes and is made on first use.
 */
#include "game/services/VibrationManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/config/Registry.h"

namespace Brisklet {

using Engine::HapticPulse;

// Creation relies on OnCreate having set m_Instance by the time AddComponent returns; otherwise
// the dereference below would be of null.
VibrationManager& VibrationManager::Instance(Engine::App& app) {
    if (!m_Instance)
        app.GetScene().CreateObject("VibrationManager").AddComponent<VibrationManager>();
    return *m_Instance;
}

void VibrationManager::OnCreate() {
    // A duplicate leaves before it touches m_Instance, so the first one stays shared; the test in
    // OnDestroy then keeps the duplicate's end from clearing it.
    if (m_Instance && m_Instance != this) {
        GetScene().Destroy(GetObject());
        return;
    }
    m_Instance = this;
    GetScene().MarkPersistent(GetObject());
}

void VibrationManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void VibrationManager::Vibrate(std::string_view operation, HapticPulse kind, int32_t count) {
    // With the setting off there is no log or trace line either.
    if (!Registry::VibrationEnabled()) return;
    // Without a haptics device the pulses are skipped, but the operation is still logged and
    // traced, so the trace shows what was asked for, not what was felt.
    if (Engine::Haptics* haptics = Engine::Haptics::Current())
        for (int32_t i = 0; i < count; ++i) haptics->Play(kind);
    if (m_DebugEnabled) {
        if (count > 1) {
            Engine::Log::Debug("{}: {} x{}", operation, Engine::ToString(kind), count);
        } else {
            Engine::Log::Debug("{}: {}", operation, Engine::ToString(kind));
        }
    }
    GetApp().GetTrace().Write(
        "Haptic", {{"operation", operation}, {"kind", Engine::ToString(kind)}, {"count", count}});
}

void VibrationManager::VibrateShoot() {
    Vibrate("VibrateShoot", HapticPulse::MediumImpact, 1);
}
void VibrationManager::VibrateMinigunShoot() {
    Vibrate("VibrateMinigunShoot", HapticPulse::LightImpact, 1);
}
void VibrationManager::VibrateKill() {
    Vibrate("VibrateKill", HapticPulse::HeavyImpact, 1);
}
// The label goes into the log and trace as spelled here, so changing it changes that output.
void VibrationManager::VibrateSeperateLimb() {
    Vibrate("VibrateSeperateLimb", HapticPulse::HeavyImpact, 1);
}
void VibrationManager::VibrateSeperateArmor() {
    Vibrate("VibrateSeperateArmor", HapticPulse::LightImpact, 1);
}
void VibrationManager::VibrateDestructibleBreak() {
    Vibrate("VibrateDestructibleBreak", HapticPulse::HeavyImpact, 3);
}
void VibrationManager::VibrateBombExplode() {
    Vibrate("VibrateBombExplode", HapticPulse::HeavyImpact, 3);
}
// Two pulses make one trace line with count 2, and the log line ends in "x2".
void VibrationManager::VibrateConfetti() {
    Vibrate("VibrateConfetti", HapticPulse::HeavyImpact, 2);
}
void VibrationManager::VibrateCollectCoin() {
    Vibrate("VibrateCollectCoin", HapticPulse::HeavyImpact, 1);
}
void VibrationManager::VibrateLevelPass() {
    Vibrate("VibrateLevelPass", HapticPulse::HeavyImpact, 4);
}

}  // namespace Brisklet
