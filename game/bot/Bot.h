#pragma once
// A player made of code: it plays from the main menu on, through the same
// pointer input a finger gives, and sees the world only as the screen shows it
// (positions through the main camera, the buttons and the zoom). It taps the
// screens' buttons, picks the zombie nearest a hostage, presses, waits for the
// zoom, drags towards it and lets go (or holds an automatic gun), and takes the
// best gun the gun buttons offer. Everything it does follows from the frame's
// state, so a seeded run plays the same way every time.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Zombie;

namespace Engine {
class Object;
}

namespace Brisklet {

class Bot final : public Engine::Module {
public:
    // Before the input module, so that its pointer reaches the same frame.
    Engine::ModuleRank Rank() const override { return Engine::ModuleRank::ScriptedInput; }
    void OnInput(Engine::App& app) override;

private:
    enum class Phase { Idle, Zooming, Aiming, Lifted };

    bool TapScreenButton(Engine::App& app);
    bool SwitchToBetterGun(Engine::App& app);
    void Play(Engine::App& app);
    void Aim(Engine::App& app);
    bool PickTarget(Engine::App& app);
    // The target's offset from the crosshair as (yaw, pitch up) in degrees; none
    // while it is behind the camera or there is no camera.
    std::optional<Engine::Vec2> AngleToTarget(Engine::App& app) const;
    void Drag(Engine::App& app, Engine::Vec2 degrees);
    void Tap(Engine::App& app, Engine::Vec2 at);
    void Press(Engine::App& app);
    void Lift(Engine::App& app);

    Phase m_Phase = Phase::Idle;
    Engine::Handle<Zombie> m_Target;
    Engine::Vec2 m_Pointer{0};
    bool m_Down = false;
    bool m_TapPending = false;
    int m_TapWait = 0;  // frames before the next tap on a screen button
    int m_Settle = 0;   // frames to wait after a shot; after a drag, 1 until the view settles
    int m_SettleFrames = 0;
    Engine::Vec2 m_LastAngle{0};
    int m_AimFrames = 0;  // frames spent on this aim
};

}  // namespace Brisklet
