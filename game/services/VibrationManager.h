#pragma once
// Turns game moments into haptic pulses, honouring the player's vibration
// setting: with it off (the fresh-install default) no operation plays anything.
// Each operation plays its pulses back to back in the same frame, unthrottled,
// and writes one "Haptic" trace line.
//
// A persistent service: Instance(app) creates the object "VibrationManager"
// when there is none; a second instance destroys itself.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/Haptics.h"

namespace Engine {
class App;
}  // namespace Engine

namespace Brisklet {

class VibrationManager : public Engine::Component {
public:
    static VibrationManager& Instance(Engine::App& app);
    // The shared instance if one exists, without creating it.
    static VibrationManager* Existing() { return m_Instance; }

    // While set, every operation also writes a debug log line.
    void SetDebugEnabled(bool enabled) { m_DebugEnabled = enabled; }

    void VibrateShoot();
    void VibrateMinigunShoot();
    void VibrateKill();
    void VibrateSeperateLimb();
    void VibrateSeperateArmor();
    void VibrateDestructibleBreak();
    void VibrateBombExplode();
    void VibrateConfetti();
    void VibrateCollectCoin();
    void VibrateLevelPass();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Vibrate(std::string_view operation, Engine::HapticPulse kind, int32_t count);

    static inline VibrationManager* m_Instance = nullptr;
    bool m_DebugEnabled = true;
};

}  // namespace Brisklet
