#pragma once
// The one player: the carried guns, the current one, the aiming arm. Aiming and
// firing build on this; here are the gun roster, unlocks and switching.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/levels/LevelGunAttributes.h"
#include "game/player/CrosshairStatus.h"
#include "game/player/Gun.h"

namespace Engine {
class TimelinePlayer;
class VirtualCamera;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

struct LevelData;

class PlayerController : public Engine::Component {
public:
    Engine::Handle<Engine::Object> Arm;
    Engine::Handle<Engine::VirtualCamera> PlayerCamera;
    std::vector<Engine::Handle<Gun>> Guns;
    Engine::Handle<Engine::TimelinePlayer> SwitchGunAnimation;

    // Input is suspended (gun switch, level start, level modes).
    bool IsSleeping = false;

    static void Describe(Engine::ComponentType<PlayerController>& type);

    Gun* CurrentGun() const { return _currentGun.Get(); }
    // Switching shows the new gun half-way through the switch animation.
    void SetCurrentGun(Gun* gun);
    Brisklet::CrosshairStatus CrosshairStatus() const { return _crosshairStatus; }
    void SetCrosshairStatus(Brisklet::CrosshairStatus status) { _crosshairStatus = status; }

    // The first gun of that type, or none.
    Gun* GetGun(GunType gunType) const;
    // One entry per gun type in enumeration order; none for a missing gun.
    std::vector<Gun*> GetGuns() const;
    void SelectGun(GunType gunType) { SetCurrentGun(GetGun(gunType)); }
    // True when a gun that was locked is now unlocked.
    bool CheckUnlockStatuses(int32_t currentLevelNo, int32_t totalLevelCount);
    // Remote unlock levels replace the authored ones.
    void SetGunLevels(const LevelData& levelData);
    // A level starts: guns drop old overrides, take the level's, and may shoot at once.
    void LoadLevel(const std::vector<LevelGunAttributes>& gunAttributes);
    void PlayLevelStartGunAnimation();
    void DeactiveCurrentGunMesh();

private:
    Engine::Sequence SwitchSequence(Engine::Handle<Gun> previous, Engine::Handle<Gun> next);
    void ShowGun(Gun& gun);

    Engine::Handle<Gun> _currentGun;
    Brisklet::CrosshairStatus _crosshairStatus = Brisklet::CrosshairStatus::Closed;
    float _shootingTimer = 0;
    Engine::SequenceHandle _switchSequence;
};

}  // namespace Brisklet
