#include "game/bot/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/player/Gun.h"
#include "game/player/GunButton.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"

namespace Brisklet {
namespace {

// The buttons that move the game on, as the screens show them.
constexpr std::array ScreenButtons = {"Canvas/MainMenu/StartButton",
                                      "Canvas/LevelPassed/ContinueButton",
                                      "Canvas/Gameover/RestartButton"};
// Guns the bot would rather hold, best first: quick hit-scan guns before the
// slow and the area ones.
constexpr std::array GunPreference = {GunType::M4,     GunType::Minigun,        GunType::Shotgun,
                                      GunType::Sniper, GunType::RocketLauncher, GunType::AirStrike};
// Close enough to fire, in degrees off the crosshair.
constexpr float FireTolerance = 0.25f;
// After a drag the arm swings after the finger: the bot looks again once the
// view has stopped turning (by less than this many degrees a frame), within
// these many frames.
constexpr float SettledDegrees = 0.03f;
constexpr int MinSettleFrames = 3;
constexpr int MaxSettleFrames = 45;
// An aim that takes longer than this many frames fires anyway.
constexpr int MaxAimFrames = 180;
// Frames between taps on a screen button that has not reacted yet.
constexpr int TapRetryFrames = 30;

// Where a player would put a finger on a visible, usable button.
std::optional<Engine::Vec2> ButtonPoint(const Engine::Object* object) {
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const auto* button = object->GetComponent<Engine::Button>();
    const auto* rect = object->GetComponent<Engine::RectTransform>();
    if (!button || !button->Enabled() || !button->IsInteractable() || !rect) return std::nullopt;
    return Engine::LocalToScreenPoint(*rect, rect->Rect().Center());
}

int PreferenceOf(GunType type) {
    return static_cast<int>(std::ranges::find(GunPreference, type) - GunPreference.begin());
}

Engine::Vec3 AimPoint(const Engine::Object& character) {
    const Engine::Object* torso = character.Find("Torso");
    return (torso ? *torso : character).GetTransform().Position();
}

PlayerController* Player() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

}  // namespace

void Bot::OnInput(Engine::App& app) {
    if (m_TapPending) {
        Engine::Input::Of(app).PointerUp();
        m_Down = false;
        m_TapPending = false;
        m_TapWait = TapRetryFrames;
        return;
    }
    GameManager* game = GameManager::Instance();
    if (!game || game->GameState() != GameState::Playing) {
        m_Phase = Phase::Idle;
        m_Target = nullptr;
        if (m_Down) {
            Lift(app);
        } else if (m_TapWait > 0) {
            --m_TapWait;
        } else {
            TapScreenButton(app);
        }
        return;
    }
    Play(app);
}

bool Bot::TapScreenButton(Engine::App& app) {
    for (const char* path : ScreenButtons)
        if (const auto at = ButtonPoint(app.GetScene().FindByPath(path))) {
            Tap(app, *at);
            return true;
        }
    return false;
}

bool Bot::SwitchToBetterGun(Engine::App& app) {
    const PlayerController* player = Player();
    const GuiManager* gui = GuiManager::Instance();
    const GunStatePanel* panel = gui ? gui->GunStatePanel.Get() : nullptr;
    if (!player || !player->CurrentGun() || !panel) return false;
    // The best gun won so far, as the gun room lists them.
    GunType best = player->CurrentGun()->GunType;
    for (const ::Gun* gun : player->GetGuns())
        if (gun && gun->IsUnlocked && PreferenceOf(gun->GunType) < PreferenceOf(best))
            best = gun->GunType;
    if (best == player->CurrentGun()->GunType) return false;
    // The button that offers it, or else the next one, which walks round the guns.
    const GunButton* pick = panel->NextButton.Get();
    for (const GunButton* button : {panel->PreviousButton.Get(), panel->NextButton.Get()})
        if (button && button->Gun() && button->Gun()->GunType == best) pick = button;
    const auto at = pick ? ButtonPoint(&pick->GetObject()) : std::nullopt;
    if (!at) return false;
    Tap(app, *at);
    return true;
}

void Bot::Play(Engine::App& app) {
    const PlayerController* player = Player();
    if (!player || !player->CurrentGun()) return;
    const CrosshairStatus status = player->CrosshairStatus();
    switch (m_Phase) {
        case Phase::Idle:
            if (status != CrosshairStatus::Closed) return;
            if (SwitchToBetterGun(app)) return;
            if (!PickTarget(app)) return;
            Press(app);
            m_Phase = Phase::Zooming;
            return;
        case Phase::Zooming:
            if (status == CrosshairStatus::Opened) {
                m_Phase = Phase::Aiming;
                m_AimFrames = 0;
            } else if (!m_Down || status == CrosshairStatus::Closed) {
                // The press did not take (a reload, a screen in the way): try again.
                if (m_Down) Lift(app);
                m_Phase = Phase::Idle;
            }
            return;
        case Phase::Lifted:
            // Wait for the shot and the zoom to close before the next press.
            if (m_Settle > 0) {
                --m_Settle;
            } else {
                m_Phase = Phase::Idle;
            }
            return;
        default:
            break;
    }
    // Holding the zoom: a closed crosshair (a reload) ends the press.
    if (status != CrosshairStatus::Opened) {
        if (m_Down) Lift(app);
        m_Phase = Phase::Idle;
        return;
    }
    ++m_AimFrames;
    Aim(app);
}

void Bot::Aim(Engine::App& app) {
    const bool automatic = Player()->CurrentGun()->IsAuto;
    if (!m_Target || !m_Target->IsAlive()) {
        if (!PickTarget(app)) {
            Lift(app);
            m_Phase = Phase::Lifted;
            return;
        }
    }
    const auto angle = AngleToTarget(app);
    if (!angle) {
        Lift(app);
        m_Phase = Phase::Lifted;
        return;
    }
    const Engine::Vec2 turned = *angle - m_LastAngle;
    m_LastAngle = *angle;
    if (m_Settle > 0) {
        ++m_SettleFrames;
        const bool settled =
            m_SettleFrames >= MinSettleFrames && glm::length(turned) < SettledDegrees;
        if (!settled && m_SettleFrames < MaxSettleFrames) return;
        m_Settle = 0;
    }
    const bool onTarget = glm::length(*angle) <= FireTolerance;
    if (onTarget || m_AimFrames > MaxAimFrames) {
        if (!automatic) {
            // A semi-automatic gun fires as the finger lifts.
            Lift(app);
            m_Phase = Phase::Lifted;
            m_Settle = 2;
            return;
        }
    }
    // An automatic gun fires all the while it is held, so it keeps correcting.
    if (!onTarget) {
        Drag(app, *angle);
        m_Settle = 1;
        m_SettleFrames = 0;
    }
}

bool Bot::PickTarget(Engine::App& app) {
    const Level* level = World::CurrentLevel();
    if (!level) return false;
    Zombie* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& zombie : level->Zombies) {
        if (!zombie || !zombie->IsAlive()) continue;
        const Engine::Vec3 at = zombie->GetTransform().Position();
        float nearest = std::numeric_limits<float>::max();
        for (const auto& hostage : level->Hostages)
            if (hostage && hostage->IsAlive())
                nearest = std::min(nearest, glm::distance(at, hostage->GetTransform().Position()));
        if (nearest < bestDistance) {
            bestDistance = nearest;
            best = zombie.Get();
        }
    }
    if (!best) return false;
    if (best != m_Target.Get())
        app.GetTrace().Write("BotTarget", {{"zombie", best->GetObject().Name()}});
    m_Target = best;
    return true;
}

std::optional<Engine::Vec2> Bot::AngleToTarget(Engine::App& app) const {
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    if (!camera || !m_Target) return std::nullopt;
    const Engine::Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Engine::Vec3 viewport =
        camera->WorldToViewportPoint(AimPoint(m_Target->GetObject()), screen);
    if (viewport.z <= 0) return std::nullopt;
    // Pixels from the centre, over the distance at which a pixel is a pixel.
    const Engine::Vec2 offset = (Engine::Vec2(viewport) - 0.5f) * screen;
    const float focal = screen.y * 0.5f / std::tan(glm::radians(camera->FieldOfView) * 0.5f);
    return Engine::Vec2(glm::degrees(std::atan(offset.x / focal)),
                        glm::degrees(std::atan(offset.y / focal)));
}

void Bot::Drag(Engine::App& app, Engine::Vec2 degrees) {
    // The aim turns by pixels / dots per inch x the aim factor degrees.
    Engine::Input& input = Engine::Input::Of(app);
    const float factor = Player()->AimFactor();
    if (!(factor > 0)) return;
    m_Pointer += degrees * input.Dpi() / factor;
    input.PointerMove(m_Pointer);
}

void Bot::Tap(Engine::App& app, Engine::Vec2 at) {
    Engine::Input::Of(app).PointerDown(at);
    m_TapPending = true;
}

void Bot::Press(Engine::App& app) {
    // Mid-screen, clear of the gun buttons below.
    m_Pointer = Engine::Input::Of(app).ScreenSize() * Engine::Vec2(0.5f, 0.55f);
    Engine::Input::Of(app).PointerDown(m_Pointer);
    m_Down = true;
}

void Bot::Lift(Engine::App& app) {
    Engine::Input::Of(app).PointerUp();
    m_Down = false;
}

}  // namespace Brisklet
