/*
 * Runs the zoom into and out of a gun's crosshair view as timed steps on the player's camera, gun
 * and panels. Opening starts a zoom tween, or switches at once in the bunker variant; closing
 * first waits on a timer, and OnCloseTimer then leaves the zoom. While that timer runs the request
 * state is RequestAvailable, and an open turns it to Requested, which makes an unforced timer
 * leave the view zoomed. Together with the player's crosshair status, this state decides which
 * requests are refused.
 */
#include "game/core/CrosshairRequests.h"

#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

constexpr float ZoomInSeconds = 0.3f;
constexpr float ZoomOutSeconds = 0.2f;
constexpr double CloseDelaySeconds = 1.0;

void Play(const Engine::Handle<Engine::TimelinePlayer>& animation) {
    if (animation) animation->Play();
}

// The callbacks run later: they find the player again, if it still exists.
template <class Action>
auto WithPlayer(GameManager& owner, Action action) {
    // An action may hold a raw this, which is used only after the handle has found the game; the
    // CrosshairRequests object must therefore live as long as its GameManager.
    return [game = Engine::Handle<GameManager>(&owner), action] {
        PlayerController* player = game ? game->Player.Get() : nullptr;
        if (player) action(*player);
    };
}

}  // namespace

void CrosshairRequests::OpenCrosshair() {
    PlayerController* player = m_Owner.Player.Get();
    if (!player || !BeginOpen(*player)) return;
    player->SetCrosshairStatus(CrosshairStatus::Opening);
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->HideGuns();

    KillZoom();
    Engine::Tweens& tweens = Engine::Tweens::Of(m_Owner.GetApp());
    m_ZoomTween = tweens.CreateSequence();
    m_ZoomTween.InsertCallback(0, WithPlayer(m_Owner, [](PlayerController& p) {
                                   if (Gun* gun = p.CurrentGun()) Play(gun->ZoomOpenAnimation);
                               }));
    Gun* gun = player->CurrentGun();
    if (player->PlayerCamera && gun) {
        m_ZoomTween.Append(Plumtide::VirtualCameraExtensions::TweenFieldOfView(
                               *player->PlayerCamera, gun->GetCrosshairCameraFOV(), ZoomInSeconds)
                               .SetEase(Engine::Ease::InCubic));
    } else {
        // Without a camera or gun the same 0.3 s still pass, so the status turns to Opened at the
        // usual time.
        m_ZoomTween.AppendInterval(ZoomInSeconds);
    }
    m_ZoomTween.AppendCallback(WithPlayer(m_Owner, [this](PlayerController& p) {
        p.SetCrosshairStatus(CrosshairStatus::Opened);
        if (Gun* current = p.CurrentGun()) {
            if (current->HideOnCrosshair) current->SetMeshVisible(false);
            ShowOverlay(*current);
        }
    }));
}

// The view changes within this call, so there is no Opening status and no ZoomOpenAnimation.
void CrosshairRequests::OpenCrosshairBunker() {
    PlayerController* player = m_Owner.Player.Get();
    if (!player || !BeginOpen(*player)) return;
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->HideGuns();
    KillZoom();
    Gun* gun = player->CurrentGun();
    if (gun && player->PlayerCamera)
        player->PlayerCamera->FieldOfView = gun->GetCrosshairCameraFOV();
    player->SetCrosshairStatus(CrosshairStatus::Opened);
    if (!gun) return;
    if (gun->HideOnCrosshair) gun->SetMeshVisible(false);
    ShowOverlay(*gun);
}

void CrosshairRequests::ShowOverlay(Gun& gun) {
    HideOverlay();
    // Remembered so that HideOverlay closes this gun's panel even when the player holds another
    // gun by then.
    m_OverlayGun = &gun;
    if (GuiManager* gui = GuiManager::Instance()) gui->OpenCrosshairPanel(gun.Crosshair.Get());
}

void CrosshairRequests::HideOverlay() {
    Gun* gun = m_OverlayGun.Get();
    m_OverlayGun = nullptr;
    GuiManager* gui = GuiManager::Instance();
    if (gun && gui) gui->CloseCrosshairPanel(gun->Crosshair.Get());
}

bool CrosshairRequests::BeginOpen(PlayerController& player) {
    if (_crosshairRequestState == CrosshairRequestState::RequestAvailable) {
        // The view never left the zoom.
        CancelCloseCrosshair();
        return false;
    }
    // Closing at this point means the timer has already fired and the view is zooming out, so a
    // new open is refused.
    return player.CrosshairStatus() != CrosshairStatus::Closing;
}

void CrosshairRequests::CancelCloseCrosshair() {
    if (_crosshairRequestState != CrosshairRequestState::RequestAvailable) return;
    // The timer is not stopped; it finds Requested when it fires and, unless forced, leaves the
    // view open.
    _crosshairRequestState = CrosshairRequestState::Requested;
    if (PlayerController* player = m_Owner.Player.Get())
        player->SetCrosshairStatus(CrosshairStatus::Opened);
}

void CrosshairRequests::CloseCrosshair(bool force) {
    PlayerController* player = m_Owner.Player.Get();
    if (!player || !BeginClose(*player, force)) return;
    ScheduleClose(*player, force, false);
}

void CrosshairRequests::CloseCrosshairBunker(bool force) {
    PlayerController* player = m_Owner.Player.Get();
    if (!player || !BeginClose(*player, force)) return;
    if (Gun* gun = player->CurrentGun()) gun->SetMeshVisible(false);
    ScheduleClose(*player, force, true);
}

bool CrosshairRequests::BeginClose(PlayerController& player, bool force) {
    // Recorded before the refusals below, so a timer that is already running closes the view even
    // after a cancel.
    if (force) _isCrosshairForcedToClose = true;
    // Requested means an earlier timer is still due, so no second one is started.
    if (_crosshairRequestState == CrosshairRequestState::Requested) return false;
    return player.CrosshairStatus() != CrosshairStatus::Closing;
}

void CrosshairRequests::ScheduleClose(PlayerController& player, bool force, bool bunker) {
    player.SetCrosshairStatus(CrosshairStatus::Closing);
    _crosshairRequestState = CrosshairRequestState::RequestAvailable;
    const Gun* gun = player.CurrentGun();
    // When neither condition holds, a close at 0 s fires at 1.0 s, and an open at 0.4 s keeps the
    // view zoomed. With no open in between, ZoomOut adds 0.2 s and the status is Closed at about
    // 1.2 s.
    const bool atOnce = force || (gun && gun->CloseCrosshairAfterShoot);
    m_Owner.GetApp().Timers().Schedule(
        atOnce ? 0.0 : CloseDelaySeconds,
        [game = Engine::Handle<GameManager>(&m_Owner), bunker] {
            if (game) game->Crosshair().OnCloseTimer(bunker);
        },
        Engine::Clock::Real);
}

void CrosshairRequests::OnCloseTimer(bool bunker) {
    // Force wins over a cancelled close and is used up here, so it does not carry over to the next
    // timer.
    if (_isCrosshairForcedToClose) {
        _isCrosshairForcedToClose = false;
    } else if (_crosshairRequestState == CrosshairRequestState::Requested) {
        _crosshairRequestState = CrosshairRequestState::RequestUnavailable;
        return;
    }
    // Reset even when the player is gone: a leftover RequestAvailable would make the next open act
    // as a cancel and skip the zoom.
    _crosshairRequestState = CrosshairRequestState::RequestUnavailable;
    PlayerController* player = m_Owner.Player.Get();
    if (!player) return;
    KillZoom();
    if (!bunker) return ZoomOut(*player);
    Gun* gun = player->CurrentGun();
    if (gun && player->PlayerCamera) player->PlayerCamera->FieldOfView = gun->GetDefaultCameraFOV();
    HideOverlay();
    player->SetCrosshairStatus(CrosshairStatus::Closed);
}

void CrosshairRequests::ZoomOut(PlayerController& player) {
    Engine::Tweens& tweens = Engine::Tweens::Of(m_Owner.GetApp());
    m_ZoomTween = tweens.CreateSequence();
    Gun* gun = player.CurrentGun();
    if (player.PlayerCamera && gun) {
        m_ZoomTween.Append(Plumtide::VirtualCameraExtensions::TweenFieldOfView(
                               *player.PlayerCamera, gun->GetDefaultCameraFOV(), ZoomOutSeconds)
                               .SetEase(Engine::Ease::OutCubic));
    } else {
        m_ZoomTween.AppendInterval(ZoomOutSeconds);
    }
    // The overlay and a hidden gun mesh change only once the zoom-out is over.
    m_ZoomTween.AppendCallback(WithPlayer(m_Owner, [this](PlayerController& p) { ShowClosed(p); }));
}

void CrosshairRequests::ShowClosed(PlayerController& player) {
    Gun* gun = player.CurrentGun();
    if (gun) {
        if (gun->HideOnCrosshair) gun->SetMeshVisible(true);
        Play(gun->ZoomCloseAnimation);
    }
    HideOverlay();
    player.SetCrosshairStatus(CrosshairStatus::Closed);
    // The crosshair is fully closed by now; only the return of the gun panel is held back, during
    // a reload or when the gun sets GunControlsGunsShown.
    if (player.IsReloading || (gun && gun->GunControlsGunsShown)) return;
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->ShowGuns();
}

}  // namespace Brisklet
