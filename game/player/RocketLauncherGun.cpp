/*
 * Hides the loaded rocket on each shot and starts a short timed sequence that shows it again; a
 * reset cancels that wait and shows the rocket at once.
 */
#include "game/player/RocketLauncherGun.h"

#include "game/player/GunFields.h"

void RocketLauncherGun::Describe(Engine::ComponentType<RocketLauncherGun>& type) {
    Gun::Describe(type);
    type.Field("VisibleBullet", &RocketLauncherGun::VisibleBullet);
}

void RocketLauncherGun::PreShoot() {
    ShowVisibleBullet(false);
    // A shot within 0.3 s of the last restarts the wait, so the older sequence can't show the
    // rocket early.
    StopSequence(m_Chamber);
    m_Chamber = StartSequence(ChamberNext());
}

void RocketLauncherGun::OnReset() {
    StopSequence(m_Chamber);
    ShowVisibleBullet(true);
}

Engine::Sequence RocketLauncherGun::ChamberNext() {
    co_await Engine::WaitForSeconds(ChamberSeconds);
    ShowVisibleBullet(true);
}

void RocketLauncherGun::ShowVisibleBullet(bool visible) {
    if (VisibleBullet) VisibleBullet->SetActive(visible);
}
