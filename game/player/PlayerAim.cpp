// The player's frame: the input gate, the crosshair presses and the aim.

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/config/Config.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {
// Bunker levels slide the player against the drag, this much per unit of aim.
constexpr float BunkerSlideFactor = -0.2f;
}  // namespace

// An angle given as 350 is first wrapped to -10, which TopDownPitchBounds allows; clamped
// unwrapped it would land on 50, the opposite limit. Wrap takes off one turn at most and adds
// none.
float PlayerController::FitInBounds(float value, Engine::Vec2 bounds) {
    return std::clamp(Wrap(value), bounds.x, bounds.y);
}

// The level's pose picks the limits; without a level, or for another pose, (0, 0).
template <class Pick>
static Engine::Vec2 BoundsOfPose(const Level* level, Pick pick) {
    // Limits of (0, 0) make FitInBounds return 0 for any ordinary angle, so the aim targets zero
    // pitch and yaw instead of running unbounded.
    if (!level) return Engine::Vec2(0);
    switch (level->ArmRotation) {
        case ArmRotation::TopDown:
            return pick(PlayerController::TopDownPitchBounds, PlayerController::TopDownYawBounds);
        case ArmRotation::Plain:
            return pick(PlayerController::PlainPitchBounds, PlayerController::PlainYawBounds);
    }
    return Engine::Vec2(0);
}

Engine::Vec2 PlayerController::CamEulerBoundX() const {
    return BoundsOfPose(CurrentLevel(), [](Engine::Vec2 pitch, Engine::Vec2) { return pitch; });
}

Engine::Vec2 PlayerController::CamEulerBoundY() const {
    return BoundsOfPose(CurrentLevel(), [](Engine::Vec2, Engine::Vec2 yaw) { return yaw; });
}

Engine::Vec3 PlayerController::ArmAngles() const {
    return Arm ? Wrap(Arm->GetTransform().LocalEulerAngles()) : Engine::Vec3(0);
}

Engine::Vec2 PlayerController::AimAngles() const {
    const Engine::Vec3 angles = ArmAngles();
    return {angles.x, angles.y};
}

void PlayerController::SetAim(float yaw, float pitch) {
    const Engine::Vec3 angles = ArmAngles();
    // Pitch turns about x and yaw about y, so the arguments swap places here; roll keeps the arm's
    // present value.
    _targetEuler = {FitInBounds(pitch, CamEulerBoundX()), FitInBounds(yaw, CamEulerBoundY()),
                    angles.z};
    if (Arm) Arm->GetTransform().SetLocalEulerAngles(_targetEuler);
    GetApp().GetTrace().Write("AimSet", {{"yaw", _targetEuler.y}, {"pitch", _targetEuler.x}});
}

float PlayerController::Sensitivity() const {
    const auto remote = Config::Instance().GetAndroidSensitivity();
    return remote ? static_cast<float>(*remote) : DefaultSensitivity;
}

// For the same weighted value, a time scale of 0.5 doubles the factor.
float PlayerController::AimFactor() const {
    // The gate keeps the time scale above 0 here.
    return m_WeightedValue.GetWeightedValue() / GetApp().GetTime().TimeScale() * Sensitivity();
}

// The update methods behind this gate dereference the game manager and the current gun without
// testing them, so both checks have to stay here.
bool PlayerController::IsInputGateOpen() const {
    const GameManager* game = GameManager::Instance();
    if (!game || game->GameState() != GameState::Playing || IsSleeping || !CurrentGun())
        return false;
    // Frozen time: nothing aims or fires.
    if (!(GetApp().GetTime().TimeScale() > 0)) return false;
    const GuiManager* gui = GuiManager::Instance();
    if (gui && gui->IsSettingsOpen()) return false;
    const auto* ui = GetApp().FindModule<Engine::Ui>();
    return !(ui && ui->IsElementSelected());
}

void PlayerController::OnFrame() {
    // Added before the gate, so the weighted value keeps following the frame time while input is
    // closed and is current when AimFactor reads it later in the frame.
    m_WeightedValue.AddWeightedValue(GetApp().GetTime().DeltaTime(), 0);
    if (!IsInputGateOpen()) return;
    const Engine::Vec2 pointer = Engine::Input::Of(GetApp()).PointerPosition();
    const Level* level = CurrentLevel();
    if (level && level->IsBunkerLevel()) {
        BunkerUpdate(pointer);
    } else {
        DefaultUpdate(pointer);
    }
}

// Makes the pointer and the arm's present angles the new zero of the drag. Without it the next
// ArmAimStep would count the whole distance from an old touch as one drag.
void PlayerController::BeginAim(Engine::Vec2 pointer) {
    _previousMouse = pointer;
    _targetEuler = ArmAngles();
}

// Sorts the frame into press, hold and lift, and acts on holds and lifts only once the crosshair
// is Opened. Only a successful TryShoot disarms the lift shot: one refused by the cooldown stays
// armed and is tried again if the next frame still finds the crosshair Opened with the finger up.
void PlayerController::DefaultUpdate(Engine::Vec2 pointer) {
    const Engine::Input& input = Engine::Input::Of(GetApp());
    GameManager* game = GameManager::Instance();
    Gun& gun = *CurrentGun();
    // While reloading, the aim still follows the finger, but the early return keeps shots,
    // crosshair requests and the gun's OnPlayerUpdate out of the frame.
    if (IsReloading) {
        // A press here arms the lift shot for the zoom the reload reopens; a
        // lift here has nothing to fire.
        if (input.PointerPressedThisFrame()) {
            _liftShotArmed = true;
            BeginAim(pointer);
        } else if (input.PointerHeld()) {
            ArmAimStep(pointer);
        } else {
            _liftShotArmed = false;
        }
        return;
    }
    if (input.PointerPressedThisFrame()) {
        _liftShotArmed = true;
        if (_crosshairStatus == CrosshairStatus::Closed ||
            _crosshairStatus == CrosshairStatus::Closing) {
            game->OpenCrosshair();
            BeginAim(pointer);
        }
    } else if (input.PointerHeld()) {
        if (_crosshairStatus == CrosshairStatus::Opened) {
            // The shot comes before the aim step, so it leaves along the arm's pose from before
            // this frame's drag.
            if (gun.IsAuto) TryShoot();
            ArmAimStep(pointer);
        }
    } else if (_crosshairStatus == CrosshairStatus::Opened) {
        // Semi-automatic guns fire when the finger lifts.
        if (!gun.IsAuto && _liftShotArmed && TryShoot()) _liftShotArmed = false;
        // Tested again because the shot may have emptied the magazine, and the reload then asks
        // for the close itself, with true as its argument.
        if (_crosshairStatus == CrosshairStatus::Opened) game->CloseCrosshair(false);
    }
    // A shot may have switched the gun's state; the hook goes to the current one.
    if (Gun* current = CurrentGun()) current->OnPlayerUpdate();
}

void PlayerController::ArmAimStep(Engine::Vec2 pointer) {
    const float dpi = Engine::Input::Of(GetApp()).Dpi();
    const float k = AimFactor();
    const Engine::Vec3 c = ArmAngles();
    _targetEuler.y =
        FitInBounds(_targetEuler.y + (pointer.x - _previousMouse.x) / dpi * k, CamEulerBoundY());
    // The difference is taken the other way round than for yaw: a growing pointer.y lowers the
    // pitch.
    _targetEuler.x =
        FitInBounds(_targetEuler.x + (_previousMouse.y - pointer.y) / dpi * k, CamEulerBoundX());
    const float ratio = CurrentGun()->DelayRatio;
    const Engine::Vec3 step{(_targetEuler.x - c.x) * ratio, (_targetEuler.y - c.y) * ratio,
                            _targetEuler.z - c.z};
    // A zero step ends the chase, and the target is set back to the arm's own angles so that no
    // remainder is carried into later drags.
    if (glm::length(step) > 0) {
        if (Arm)
            Arm->GetTransform().SetLocalEulerAngles(
                Wrap(Engine::Vec3(c.x + step.x, c.y + step.y, c.z)));
    } else {
        _targetEuler = c;
    }
    _previousMouse = pointer;
}

// A press only sets new starting points for the slide and leaves the crosshair alone, unlike
// DefaultUpdate. The player's position is the aim here; the arm is not turned.
void PlayerController::BunkerUpdate(Engine::Vec2 pointer) {
    const Engine::Input& input = Engine::Input::Of(GetApp());
    if (input.PointerPressedThisFrame()) {
        _previousMouse = pointer;
        _targetPosition = GetTransform().Position();
    } else if (input.PointerHeld() && _crosshairStatus == CrosshairStatus::Opened) {
        if (CurrentGun()->IsAuto) TryShoot();
        BunkerAimStep(pointer);
    } else if (_crosshairStatus == CrosshairStatus::Opened && !CurrentGun()->IsAuto &&
               input.PointerReleasedThisFrame()) {
        // The release edge fires here, so no arming is needed.
        TryShoot();
    }
    if (Gun* current = CurrentGun()) current->OnPlayerUpdate();
}

void PlayerController::BunkerAimStep(Engine::Vec2 pointer) {
    // With an AimFactor of 20 and 400 dpi the scale is 20 / 400 * -0.2 = -0.01, so 100 pixels to
    // the right move the target by -1 on x.
    const float scale = AimFactor() / Engine::Input::Of(GetApp()).Dpi() * BunkerSlideFactor;
    _targetPosition.x += (pointer.x - _previousMouse.x) * scale;
    _targetPosition.y += (_previousMouse.y - pointer.y) * scale;
    const Engine::Vec3 position = GetTransform().Position();
    const Engine::Vec3 d = _targetPosition - position;
    const float ratio = CurrentGun()->DelayRatio;
    const Engine::Vec3 step{d.x * ratio, d.y * ratio, d.z};
    if (glm::length(step) > 0) {
        // Only x and y follow the drag; z is written back unchanged, so the slide stays in one
        // plane.
        GetTransform().SetPosition({position.x + step.x, position.y + step.y, position.z});
    } else {
        _targetPosition = position;
    }
    _previousMouse = pointer;
}

}  // namespace Brisklet
