#pragma once
// The rocket launcher fires as any gun does; the rocket loaded in its tube
// disappears with each shot and is back once the next one is chambered.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/player/Gun.h"

class RocketLauncherGun : public Gun {
public:
    // Seconds of game time before the next rocket shows in the tube.
    static constexpr float ChamberSeconds = 0.3f;

    // The rocket shown on the launcher.
    Engine::Handle<Engine::Object> VisibleBullet;

    static void Describe(Engine::ComponentType<RocketLauncherGun>& type);

    void PreShoot() override;
    void OnReset() override;

private:
    Engine::Sequence ChamberNext();
    void ShowVisibleBullet(bool visible);

    Engine::SequenceHandle m_Chamber;
};
