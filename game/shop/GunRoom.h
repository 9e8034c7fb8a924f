#pragma once
// The gun room: a small room of the game scene with a rack of slots that shows
// every gun in the order guns unlock (unlocked ones as equipped, the next one
// half transparent with its progress, later ones transparent with their unlock
// level, decorative coming-soon slots). The player pans a camera along the rack
// by dragging, within bounds, and the camera snaps to the nearest slot on
// release. The opening and the unlock reveal are camera animations during which
// the room sleeps: no input, no labels, no back button.
//
// Trace: "GunRoomSlot" (slot, gun) when the camera snaps to a slot.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/WeightedValue.h"
#include "game/player/GunType.h"
#include "game/shop/GunSlot.h"

namespace Engine {
template <class T>
class ComponentType;
template <class R>
class RecordType;
}  // namespace Engine

namespace Brisklet {

// Which rack model (a template path) shows which gun.
struct GunPair {
    ::GunType GunType = ::GunType::Sniper;
    std::string GunPrefab;

    static void Describe(Engine::RecordType<GunPair>& type);
};

class GunRoom : public Engine::Component {
public:
    std::vector<Engine::Handle<GunSlot>> GunSlots;
    std::vector<GunPair> GunPairs;
    Engine::Handle<Engine::VirtualCamera> DoorCam;
    Engine::Handle<Engine::VirtualCamera> MovingCam;
    float SensivityMultiplier = 0.2f;

    static void Describe(Engine::ComponentType<GunRoom>& type);
    static GunRoom* Instance() { return m_Instance; }

    // Places the guns on the rack, then shows their progress.
    void Init();
    void PlaceGuns();
    void UpdateGuns();
    // The moving camera at the next gun to unlock, or at the last gun when all are.
    void ClearCamPosition();
    Engine::TweenSequence PlayStartCameraAnimation();
    Engine::TweenSequence PlayGunUnlockAnimation();
    void PlayEndCameraAnimation();

    bool IsSleeping() const { return _isSleeping; }
    void SetIsSleeping(bool sleeping);

    GunSlot* ClosestSlot() const { return _closestSlot.Get(); }
    static constexpr Engine::Vec2 CamBoundZ{-0.39f, 3.5f};
    static constexpr Engine::Vec2 CamBoundY{0.636f, 2.234f};

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    // The pan speed: remote "androidSensitivity", 600 without one.
    static float PanSensitivity();
    void MoveCamTo(const GunSlot& slot);
    GunSlot* SlotOfNextLockedGun() const;
    GunSlot* NearestSlot() const;
    void SpinGun(Engine::Handle<Engine::Object> gunRoot);

    static inline GunRoom* m_Instance = nullptr;
    bool _isSleeping = false;
    Engine::Vec2 _previousMouse{0};
    Plumtide::WeightedValue m_WeightedValue{40};
    float _movingCamPosX = 0;
    Engine::TweenHandle _camTween;
    Engine::TweenHandle _gunTween;
    Engine::Handle<GunSlot> _closestSlot;
};

}  // namespace Brisklet
