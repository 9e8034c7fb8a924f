#pragma once
// The air strike's crosshair: a progress bar that fills while the player holds
// steady, "locking" blinking while it fills, then "locked" with "release"
// blinking until the finger lifts.

#include "engine/core/Sequence.h"
#include "game/player/CrosshairPanel.h"

namespace Engine {
class Text;
}

namespace Brisklet {

class AirStrikeCrosshairPanel : public CrosshairPanel {
public:
    Engine::Handle<Engine::Text> LockingText;
    Engine::Handle<Engine::Text> LockOnText;
    Engine::Handle<Engine::Text> ReleaseText;
    // Filled from 0 to 1 by the gun.
    Engine::Handle<Engine::Image> ProgressBar;
    float ReleaseInterval = 0.2f;
    float LockingInterval = 0.1f;

    static void Describe(Engine::ComponentType<AirStrikeCrosshairPanel>& type);
    using CrosshairPanel::Describe;

    // Blinking stops, the bar empties and every text hides.
    void Clear();
    void ProgressStatus();
    void LockOnStatus();
    void SetProgress(float fill);

protected:
    void OnCreate() override;

private:
    Engine::Sequence Blink(Engine::Handle<Engine::Text> text, float interval);
    void StopBlinking();

    Engine::SequenceHandle _lockingTween;
    Engine::SequenceHandle _releaseTween;
};

}  // namespace Brisklet
