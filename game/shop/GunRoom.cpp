/*
 * Fills the rack with the player's guns in unlock order, marks each slot's progress, and drives
 * the cameras that look at it. Init places the guns before it updates them, and the order of the
 * slots then carries the unlock order for progress and camera placement. The animations put the
 * room to sleep; while it is awake and open, OnFrame tracks the nearest slot, pans with the
 * pointer and snaps on release. Two tween handles are kept so that a snap or a gun's spin can be
 * stopped before something else moves the same object.
 */
#include "game/shop/GunRoom.h"

#include <algorithm>
#include <limits>

#include "engine/content/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/player/CameraManager.h"
#include "game/player/GunTypeNames.h"
#include "game/ui/GuiManager.h"
#include "game/ui/GunRoomPanel.h"

namespace Brisklet {
namespace {

// The player's guns that unlock by level, in unlock order (stable).
std::vector<Gun*> GunsInUnlockOrder() {
    std::vector<Gun*> guns;
    const GameManager* game = GameManager::Instance();
    if (!game || !game->Player) return guns;
    // An UnlockLevel of -1 marks a gun that does not unlock by level, so it gets no slot.
    for (Gun* gun : game->Player->GetGuns())
        if (gun && gun->UnlockLevel != -1) guns.push_back(gun);
    // Guns with the same unlock level keep the player's order, so they land in the same slots on
    // each call.
    std::ranges::stable_sort(guns, {}, &Gun::UnlockLevel);
    return guns;
}

void SwitchCamera(Engine::VirtualCamera* camera, float seconds, Engine::BlendStyle style) {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ChangeCameraWithBlend(camera, seconds, style);
}

}  // namespace

void GunPair::Describe(Engine::RecordType<GunPair>& type) {
    type.EnumField("GunType", &GunPair::GunType, GunTypeNames())
        .Field("GunPrefab", &GunPair::GunPrefab);
}

void GunRoom::Describe(Engine::ComponentType<GunRoom>& type) {
    type.Field("GunSlots", &GunRoom::GunSlots)
        .Field("GunPairs", &GunRoom::GunPairs)
        .Field("DoorCam", &GunRoom::DoorCam)
        .Field("MovingCam", &GunRoom::MovingCam)
        .Field("SensivityMultiplier", &GunRoom::SensivityMultiplier);
}

void GunRoom::OnCreate() {
    m_Instance = this;
    m_WeightedValue.AddWeightedValue(0.016f, 1);
    // The camera's authored x is its resting distance from the rack; later placements and snaps
    // return to it.
    if (MovingCam) _movingCamPosX = MovingCam->GetObject().GetTransform().LocalPosition().x;
}

void GunRoom::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

float GunRoom::PanSensitivity() {
    return static_cast<float>(Config::Instance().GetAndroidSensitivity().value_or(600));
}

void GunRoom::Init() {
    PlaceGuns();
    UpdateGuns();
}

void GunRoom::PlaceGuns() {
    auto* resources = GetApp().FindModule<Engine::Resources>();
    const std::vector<Gun*> guns = GunsInUnlockOrder();
    for (std::size_t i = 0; i < guns.size() && i < GunSlots.size(); ++i) {
        const auto pair = std::ranges::find(GunPairs, guns[i]->GunType, &GunPair::GunType);
        GunSlot* slot = GunSlots[i].Get();
        // A gun with no pair, slot or resources leaves its slot unloaded; later guns keep their
        // own index and do not move up.
        if (pair == GunPairs.end() || !slot || !resources) continue;
        if (const auto model = resources->LoadTemplate(pair->GunPrefab))
            slot->Load(*guns[i], *model);
    }
}

void GunRoom::UpdateGuns() {
    // The endless spin must stop before ClearTransforms, or it would go on turning the gun away
    // from its restored rotation.
    _gunTween.Kill();
    const int32_t level = Registry::CurrentLevelNo();
    // The first locked gun has no earlier gun to measure from, so its progress starts at level 1:
    // with an unlock at 5, level 3 gives 0.5.
    int32_t previousUnlock = 1;
    bool nextFound = false;
    for (const auto& handle : GunSlots) {
        GunSlot* slot = handle.Get();
        if (!slot || slot->IsFake || !slot->IsLoaded || !slot->Gun) continue;
        if (slot->GunOnRack) slot->GunOnRack->ClearTransforms();
        const int32_t unlock = slot->Gun->UnlockLevel;
        if (level >= unlock) {
            slot->UpdateProgress(false, 1);
        } else if (!nextFound) {
            nextFound = true;
            // Progress runs from the previous gun's unlock level to this one's: with unlocks at 4
            // and 8, level 5 gives 0.25. The level is below this unlock here, so the value stays
            // short of 1, which UpdateProgress takes to mean unlocked.
            slot->UpdateProgress(true,
                                 Engine::InverseLerp(static_cast<float>(previousUnlock),
                                                     static_cast<float>(unlock),
                                                     static_cast<float>(level)));
        } else {
            slot->UpdateProgress(false, 0);
        }
        previousUnlock = unlock;
    }
}

void GunRoom::MoveCamTo(const GunSlot& slot) {
    if (!MovingCam) return;
    const Engine::Vec3 at = slot.GetObject().GetTransform().LocalPosition();
    MovingCam->GetObject().GetTransform().SetLocalPosition({_movingCamPosX, at.y, at.z});
}

// Walks the loaded slots and stops at the first whose Percentage is not 1; if none stops it, the
// last loaded slot remains. UpdateGuns has to run first, since a fresh slot has Percentage 0 and
// would stop the walk at once.
void GunRoom::ClearCamPosition() {
    GunSlot* target = nullptr;
    for (const auto& handle : GunSlots) {
        GunSlot* slot = handle.Get();
        if (!slot || !slot->IsLoaded) continue;
        target = slot;
        if (slot->Percentage != 1.0f) break;
    }
    if (target) MoveCamTo(*target);
}

Engine::TweenSequence GunRoom::PlayStartCameraAnimation() {
    SetIsSleeping(true);
    SwitchCamera(DoorCam.Get(), 0, Engine::BlendStyle::Cut);
    // The callbacks run later, when the room may be gone, so they hold a handle and test it
    // instead of using this.
    const Engine::Handle<GunRoom> self(*this);
    return Engine::Tweens::Of(GetApp())
        .CreateSequence()
        .AppendInterval(0.5f)
        .AppendCallback([self] {
            // The one-second blend is matched by the interval after it, so the room wakes only
            // when the camera has arrived.
            if (self) SwitchCamera(self->MovingCam.Get(), 1, Engine::BlendStyle::EaseInOut);
        })
        .AppendInterval(1)
        .AppendCallback([self] {
            if (self) self->SetIsSleeping(false);
        });
}

// Goes by the gun's own IsUnlocked flag, not by the level as UpdateGuns does. Returns null when
// every gun is unlocked or the next one has no slot.
GunSlot* GunRoom::SlotOfNextLockedGun() const {
    const std::vector<Gun*> guns = GunsInUnlockOrder();
    const auto next = std::ranges::find(guns, false, &Gun::IsUnlocked);
    if (next == guns.end()) return nullptr;
    for (const auto& handle : GunSlots)
        if (handle && handle->Gun.Get() == *next) return handle.Get();
    return nullptr;
}

// Cuts to the door, blends to the slot, slides camera and gun sideways together, then opens the
// unlock panel and starts the spin. The room is still asleep when the sequence ends, so the caller
// has to wake it with SetIsSleeping(false). Without a slot the camera part still plays.
Engine::TweenSequence GunRoom::PlayGunUnlockAnimation() {
    SetIsSleeping(true);
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    GunSlot* slot = SlotOfNextLockedGun();
    Engine::Handle<Engine::Object> root;
    if (slot && slot->GunOnRack) root = slot->GunOnRack->GunParent;
    if (slot) MoveCamTo(*slot);
    _gunTween.Kill();
    // Read after the old spin is killed; the slide's target is one unit along x from here, and
    // ClearTransforms later brings the gun back.
    const Engine::Vec3 rootAt = root ? root->GetTransform().LocalPosition() : Engine::Vec3(0);

    const Engine::Handle<GunRoom> self(*this);
    const Engine::Handle<Engine::Object> cam =
        MovingCam ? Engine::Handle<Engine::Object>(MovingCam->GetObject()) : nullptr;
    Engine::TweenSequence reveal = tweens.CreateSequence();
    reveal.AppendCallback([self] {
              if (self) SwitchCamera(self->DoorCam.Get(), 0, Engine::BlendStyle::Cut);
          })
        .AppendInterval(0.5f)
        .AppendCallback([self] {
            if (self) SwitchCamera(self->MovingCam.Get(), 1, Engine::BlendStyle::EaseInOut);
        })
        .AppendInterval(1);
    if (cam)
        reveal.Append(tweens.MoveAxis(cam, Engine::Coord::X, _movingCamPosX + 1.2f, 0.5f,
                                      Engine::Space::Self));
    if (root) reveal.Join(tweens.Move(root, rootAt + Engine::Vec3(1, 0, 0), 0.5f, Engine::Space::Self));
    reveal.AppendCallback([cam, root] {
        const CameraManager* cameras = CameraManager::Instance();
        if (cam && cameras && cameras->GunUnlockCamera) {
            // Copied after the slide has finished, so the unlock camera starts from the view the
            // player already has.
            Engine::Transform& unlockCam = cameras->GunUnlockCamera->GetObject().GetTransform();
            unlockCam.SetPositionAndRotation(cam->GetTransform().Position(),
                                             cam->GetTransform().Rotation());
        }
        if (root) Extensions::SetLayerRecursively(*root, static_cast<int>(Layer::GunUnlock));
        GuiManager* gui = GuiManager::Instance();
        if (gui && gui->GunRoomPanel) gui->GunRoomPanel->ShowGunUnlock();
    });
    reveal.OnComplete([self, root] {
        if (self) self->SpinGun(root);
    });
    return reveal;
}

void GunRoom::SpinGun(Engine::Handle<Engine::Object> gunRoot) {
    if (!gunRoot) return;
    // One full turn every five seconds, repeated without end; it runs until UpdateGuns or another
    // reveal kills it.
    _gunTween = Engine::Tweens::Of(GetApp())
                    .LocalRotate(gunRoot, Engine::Vec3(0, 360, 0), 5, Engine::RotateMode::FullTurn)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Incremental)
                    .SetTarget(gunRoot);
}

void GunRoom::PlayEndCameraAnimation() {
    const GameManager* game = GameManager::Instance();
    if (game && game->Player)
        SwitchCamera(game->Player->PlayerCamera.Get(), 0, Engine::BlendStyle::Cut);
}

void GunRoom::SetIsSleeping(bool sleeping) {
    if (sleeping == _isSleeping) return;
    if (_closestSlot) _closestSlot->HideCanvases();
    // Forgetting the slot makes the first awake frame see the nearest one as new, which shows its
    // label again.
    _closestSlot = {};
    _isSleeping = sleeping;
    GuiManager* gui = GuiManager::Instance();
    if (gui && gui->GunRoomPanel && gui->GunRoomPanel->BackButton)
        gui->GunRoomPanel->BackButton->GetObject().SetActive(!sleeping);
}

GunSlot* GunRoom::NearestSlot() const {
    if (!MovingCam) return nullptr;
    const Engine::Vec3 at = MovingCam->GetObject().GetTransform().Position();
    GunSlot* nearest = nullptr;
    // Starting at the largest float lets the first live slot win, so null comes back only when
    // there is no camera or no live slot.
    float best = std::numeric_limits<float>::max();
    for (const auto& handle : GunSlots) {
        if (!handle) continue;
        const float distance = glm::distance(handle->GetObject().GetTransform().Position(), at);
        // A later slot wins a tie.
        if (distance <= best) {
            best = distance;
            nearest = handle.Get();
        }
    }
    return nearest;
}

void GunRoom::OnFrame() {
    const Engine::Time& time = GetApp().GetTime();
    // Sampled before the early return, so the frame-time value stays current while the room is
    // closed or asleep.
    m_WeightedValue.AddWeightedValue(time.DeltaTime(), 0);
    const GuiManager* gui = GuiManager::Instance();
    if (!gui || !gui->IsGunRoomOpen() || _isSleeping || !MovingCam) return;

    if (GunSlot* nearest = NearestSlot(); nearest != _closestSlot.Get()) {
        if (_closestSlot) _closestSlot->HideCanvases();
        _closestSlot = nearest;
        if (nearest) nearest->ShowCanvas();
    }

    const Engine::Input& input = Engine::Input::Of(GetApp());
    Engine::Transform& cam = MovingCam->GetObject().GetTransform();
    const Engine::Vec2 pointer = input.PointerPosition();
    if (input.PointerPressedThisFrame()) {
        // A running snap would pull against the drag. The press frame only records the pointer, so
        // the first pan step is measured from where the finger went down.
        _camTween.Kill();
        _previousMouse = pointer;
    } else if (input.PointerHeld()) {
        // Dividing by the dpi makes the pan follow physical travel rather than pixels. For
        // example, 200 pixels at 200 dpi give dx 1; with a frame value of 0.016, time scale 1,
        // sensitivity 600 and multiplier 0.2, the camera moves 1.92 units.
        const float dpi = input.Dpi();
        const float dx = (pointer.x - _previousMouse.x) / dpi;
        const float dy = (_previousMouse.y - pointer.y) / dpi;
        // A paused game has time scale 0, which must not become the divisor below.
        const float scale = time.TimeScale() > 0 ? time.TimeScale() : 1;
        const float f = m_WeightedValue.GetWeightedValue() / scale;
        const float s = PanSensitivity();
        Engine::Vec3 at = cam.LocalPosition() + SensivityMultiplier * (dx * f * s) * cam.Right() +
                          SensivityMultiplier * (dy * f * s) * cam.Up();
        // Only y and z are bounded; any drift in x is taken out by the snap on release.
        at.y = std::clamp(at.y, CamBoundY.x, CamBoundY.y);
        at.z = std::clamp(at.z, CamBoundZ.x, CamBoundZ.y);
        cam.SetLocalPosition(at);
        _previousMouse = pointer;
    }
    // The slot was chosen at the top of this frame, before any pan, and may be null if no slot is
    // alive.
    if (input.PointerReleasedThisFrame() && _closestSlot) {
        const Engine::Vec3 slotAt = _closestSlot->GetObject().GetTransform().LocalPosition();
        _camTween = Engine::Tweens::Of(GetApp())
                        .Move(&MovingCam->GetObject(), {_movingCamPosX, slotAt.y, slotAt.z}, 0.25f,
                              Engine::Space::Self)
                        .SetTarget(&MovingCam->GetObject());
        const auto index = std::ranges::find(GunSlots, _closestSlot) - GunSlots.begin();
        const GunSlot& slot = *_closestSlot;
        GetApp().GetTrace().Write(
            "GunRoomSlot",
            {{"slot", index},
             {"gun", slot.IsFake || !slot.Gun ? std::string() : GunTypeName(slot.Gun->GunType)}});
    }
}

}  // namespace Brisklet
