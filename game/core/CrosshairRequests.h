#pragma once
// The game manager's crosshair requests: a press zooms in (0.3 s) and shows the
// gun's overlay; a close waits on a real-time timer (1 s, or 0 when forced or
// when the gun closes right after its shot) and then zooms out (0.2 s). An open
// that arrives while a close waits cancels it, so quick shots stay zoomed in.
// The bunker variants switch at once, without zoom tweens.
//
// Only one zoom tween runs at a time: each is killed before the next starts, so
// a close forced during the zoom-in cannot be undone when the zoom-in ends.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

class Gun;

namespace Brisklet {

class GameManager;
class PlayerController;

enum class CrosshairRequestState : int32_t {
    RequestUnavailable = 0,  // no close pending
    RequestAvailable = 1,    // a close is scheduled
    Requested = 2,           // a scheduled close was cancelled; its timer has not fired
};

class CrosshairRequests {
public:
    explicit CrosshairRequests(GameManager& owner) : m_Owner(owner) {}

    void OpenCrosshair();
    void CloseCrosshair(bool force);
    void OpenCrosshairBunker();
    void CloseCrosshairBunker(bool force);
    void CancelCloseCrosshair();

    CrosshairRequestState RequestState() const { return _crosshairRequestState; }

private:
    // Steps shared by the open requests; false when the request ends there.
    bool BeginOpen(PlayerController& player);
    // Steps shared by the close requests; false when the request ends there.
    bool BeginClose(PlayerController& player, bool force);
    void ScheduleClose(PlayerController& player, bool force, bool bunker);
    void OnCloseTimer(bool bunker);
    void ZoomOut(PlayerController& player);
    void ShowClosed(PlayerController& player);
    void KillZoom() { m_ZoomTween.Kill(); }
    // The overlay shown is the one of the gun that zoomed in, so a gun changed
    // while the zoom goes out still takes it away.
    void ShowOverlay(Gun& gun);
    void HideOverlay();

    GameManager& m_Owner;
    CrosshairRequestState _crosshairRequestState = CrosshairRequestState::RequestUnavailable;
    bool _isCrosshairForcedToClose = false;
    Engine::TweenSequence m_ZoomTween;
    Engine::Handle<Gun> m_OverlayGun;
};

}  // namespace Brisklet
