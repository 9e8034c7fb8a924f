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
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/Ui.h"
#include "game/bot/BotButtons.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/levels/Level.h"
#include "game/modes/BunkerLevel.h"
#include "game/player/Gun.h"
#include "game/player/GunButton.h"
#include "game/player/GunStatePanel.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "game/config/Registry.h"
#include "game/world/props/Explosive.h"

namespace Brisklet {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// The buttons that move the game on, as the screens show them.
constexpr std::array ScreenButtons = {"Canvas/MainMenu/StartButton",
                                      "Canvas/Gameover/RestartButton"};
constexpr const char* SkipButton = "Canvas/Gameover/SkipButton";
// Frames the skip waits for its video before the bot restarts instead.
constexpr int SkipWaitFrames = 120;
// Guns the bot would rather hold, best first: quick hit-scan guns before the
// slow and the area ones.
constexpr std::array GunPreference = {GunType::M4,     GunType::Minigun,        GunType::Shotgun,
                                      GunType::Sniper, GunType::RocketLauncher, GunType::AirStrike};
// A hostage as a player sees one, in metres above its feet: the body a line
// grown by the half width of its shoulders, and the head, each with a bullet's
// breadth to spare.
constexpr float BodyLow = 0.35f;
constexpr float BodyHigh = 1.4f;
constexpr float BodyRadius = 0.35f;
constexpr float HeadHeight = 1.67f;
constexpr float HeadRadius = 0.18f;
// A barrel as the bot sees one (metres above its foot, and half its width with
// a bullet's breadth), and how far beyond its blast a hostage must stand.
constexpr float BarrelLow = 0.3f;
constexpr float BarrelHigh = 0.7f;
constexpr float BarrelRadius = 0.5f;
constexpr float BarrelReachSpare = 1.0f;
// Degrees kept between the crosshair and a hostage.
constexpr float HostageSpare = 0.1f;
// A hostage up to this far behind the target still stands in its line (metres).
constexpr float BehindTarget = 0.5f;
// A zombie bites from this far (metres); one this many seconds from biting goes
// first, and each point of bite counts as this many seconds nearer.
constexpr float BiteReach = 1.0f;
constexpr float UrgentSeconds = 1.5f;
constexpr float SecondsPerBitePoint = 0.1f;
// The finger leads the arm by this many times the turn still wanted, so the arm
// covers that much more of it each frame.
constexpr float ArmGain = 3;
// Frames a bullet takes to reach its target, roughly: the bot leads by as much.
constexpr float FlightFrames = 4;
// How much of the target's last step counts in its speed, against the steps before.
constexpr float MotionSmoothing = 0.3f;
// A semi-automatic shot leaves once the crosshair is this share of the body's
// half width from the aim point, within these bounds in degrees.
constexpr float FireShare = 0.5f;
constexpr float MinFireDegrees = 0.08f;
constexpr float MaxFireDegrees = 0.3f;
// A corner of a sweep counts as reached this near, in degrees.
constexpr float CornerReached = 0.3f;
// An aim that takes longer than this many frames fires anyway.
constexpr int MaxAimFrames = 180;
// Frames the bot keeps to the launcher, and to another gun, once it has chosen.
constexpr uint64_t LauncherChoiceFrames = 240;
constexpr uint64_t GunChoiceFrames = 60;
// Frames between taps on a screen button that has not reacted yet.
constexpr int TapRetryFrames = 30;
// Frames to wait after letting go with no clear line, and how long a zombie
// with no clear way to it is left alone.
constexpr int BlockedWaitFrames = 6;
constexpr int UnreachableFrames = 30;
// Frames the bot waits for its zombie to come out from behind a hostage.
constexpr int MaxHiddenFrames = 40;
// The kick of a shot lasts this long per unit of the gun's shake (seconds).
constexpr float KickSecondsPerShake = 0.1f;
constexpr float FrameSeconds = 1.0f / 60;

// What stands before a zombie hides it, unless it lies this near (metres); other
// zombies in the way take the shot instead.
constexpr float SeenThrough = 0.3f;
constexpr uint32_t NotZombies = ~(1u << static_cast<int>(Layer::Zombie));
// Where to aim on a zombie, best first: the middle of its torso and of its
// head, the top of its head, its arms and legs (the limb's name, the point in
// the limb's frame, half the limb's width there).
struct AimPoint {
    const char* Limb;
    Vec3 Offset;
    float HalfWidth;
};
constexpr std::array AimPoints = {
    AimPoint{"Torso", {0, 0.3f, 0}, 0.2f},      AimPoint{"Head", {0, 0.15f, 0}, 0.15f},
    AimPoint{"Head", {0, 0.3f, 0}, 0.02f},      AimPoint{"ArmLeft", {0, -0.3f, 0}, 0.06f},
    AimPoint{"ArmRight", {0, -0.3f, 0}, 0.06f}, AimPoint{"LegLeft", {0, -0.45f, 0}, 0.08f},
    AimPoint{"LegRight", {0, -0.45f, 0}, 0.08f}};

int PreferenceOf(GunType type) {
    return static_cast<int>(std::ranges::find(GunPreference, type) - GunPreference.begin());
}

PlayerController* Player() {
    GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

Engine::Camera* MainCamera(Engine::App& app) {
    return Engine::CameraDirector::Of(app).MainCamera();
}

}  // namespace

float Bot::SecondsToBite(const Sight& sight, const Zombie& zombie) {
    const Vec3 at = zombie.GetTransform().Position();
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3 goal : sight.Goals) nearest = std::min(nearest, glm::distance(at, goal));
    const float speed = zombie.Agent ? std::max(zombie.Agent->Speed, 0.5f) : 1.0f;
    return std::max(nearest - BiteReach, 0.0f) / speed -
           static_cast<float>(zombie.Damage) * SecondsPerBitePoint;
}

void Bot::OnInput(Engine::App& app) {
    ++m_Frame;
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
            Lift(app, 0);
        } else if (m_TapWait > 0) {
            --m_TapWait;
        } else if (!m_Rewards.Act(app, [&](Vec2 at) { Tap(app, at); })) {
            TapScreenButton(app);
        }
        return;
    }
    Play(app);
}

bool Bot::TapScreenButton(Engine::App& app) {
    // A person skips a level by video only after losing it twice; when no
    // video comes they restart after all.
    if (const auto skip = ButtonPoint(app.GetScene().FindByPath(SkipButton))) {
        if (!m_LossCounted) {
            m_LossCounted = true;
            const int32_t level = Registry::CurrentLevelNo();
            if (level != m_LossLevel) m_Losses = 0;
            m_LossLevel = level;
            ++m_Losses;
            m_SkipWait = 0;
        }
        if (m_Losses >= 2 && m_SkipWait < SkipWaitFrames) {
            if (m_SkipWait++ == 0) Tap(app, *skip);
            return true;
        }
    } else {
        m_LossCounted = false;
    }
    for (const char* path : ScreenButtons)
        if (const auto at = ButtonPoint(app.GetScene().FindByPath(path))) {
            Tap(app, *at);
            return true;
        }
    return false;
}

const ::Gun* Bot::WantedGun(Engine::App& app, const Sight& sight, bool semiAutomatic) {
    GunStatePanel* panel = GunStatePanel::Current();
    if (!panel) return nullptr;
    if (!semiAutomatic)
        if (const ::Gun* strike = StrikeWanted(app, sight)) return strike;
    // A choice stands a while, so that the bot does not switch back and forth.
    if (m_GunChoice && m_Frame < m_GunChoiceUntil && !semiAutomatic)
        for (const auto& gun : panel->Guns()) {
            if (gun.Get() != m_GunChoice || !gun->IsUnlocked) continue;
            // The launcher only while its blast still helps.
            const RocketBullet* rocket = RocketOf(*gun);
            if (!rocket || PlanBlast(app, sight, *gun, *rocket, false)) return m_GunChoice;
        }
    const ::Gun* best = nullptr;
    for (const auto& gun : panel->Guns()) {
        if (!gun || !gun->IsUnlocked || gun->GunType == GunType::AirStrike) continue;
        if (const RocketBullet* rocket = RocketOf(*gun)) {
            if (PlanBlast(app, sight, *gun, *rocket, false)) {
                m_GunChoice = gun.Get();
                m_GunChoiceUntil = m_Frame + LauncherChoiceFrames;
                return gun.Get();
            }
            continue;
        }
        // Turning away from a hostage takes the sniper: one bullet, only on release.
        const auto rank = [&](const ::Gun& candidate) {
            const bool fits = !semiAutomatic || candidate.GunType == GunType::Sniper;
            return PreferenceOf(candidate.GunType) +
                   (fits ? 0 : static_cast<int>(GunPreference.size()));
        };
        if (!best || rank(*gun) < rank(*best)) best = gun.Get();
    }
    m_GunChoice = best;
    m_GunChoiceUntil = m_Frame + GunChoiceFrames;
    return best;
}

bool Bot::SwitchTo(Engine::App& app, const ::Gun& wanted) {
    const PlayerController* player = Player();
    GunStatePanel* panel = GunStatePanel::Current();
    if (!player || !panel || player->CurrentGun() == &wanted) return false;
    // The guns the buttons walk through, in their order.
    std::vector<const ::Gun*> ring;
    for (const auto& gun : panel->Guns())
        if (gun && gun->IsUnlocked) ring.push_back(gun.Get());
    const auto here = std::ranges::find(ring, player->CurrentGun());
    const auto there = std::ranges::find(ring, &wanted);
    if (here == ring.end() || there == ring.end()) return false;
    // The button that offers it, or else the one that walks the shorter way round.
    const auto count = static_cast<long>(ring.size());
    const long ahead = ((there - here) % count + count) % count;
    const GunButton* previous = panel->PreviousButton.Get();
    const GunButton* next = panel->NextButton.Get();
    const GunButton* pick = ahead <= count - ahead ? next : previous;
    for (const GunButton* button : {previous, next})
        if (button && button->Gun() == &wanted) pick = button;
    auto at = pick ? ButtonPoint(&pick->GetObject()) : std::nullopt;
    if (!at && previous) at = ButtonPoint(&previous->GetObject());
    if (!at) return false;
    Tap(app, *at);
    return true;
}

void Bot::Play(Engine::App& app) {
    const PlayerController* player = Player();
    const ::Gun* gun = player ? player->CurrentGun() : nullptr;
    if (!gun) return;
    NoteShots(app, *gun);
    if (const Level* level = World::CurrentLevel())
        if (const auto* bunker = level->FindExtension<BunkerLevel>())
            return PlayBunker(app, *bunker);
    const CrosshairStatus status = player->CrosshairStatus();
    switch (m_Phase) {
        case Phase::Idle: {
            // A press while the zoom closes opens it again at once.
            if (status != CrosshairStatus::Closed && status != CrosshairStatus::Closing) return;
            const auto sight = Look(app);
            if (!sight) return;
            // An automatic gun fires as soon as the zoom is open: from a crosshair
            // on a hostage only a semi-automatic one may turn away first.
            const bool onHostage = BotSight::Covered(sight->Hostages, sight->View, 0,
                                                     std::numeric_limits<float>::max());
            // Another gun is wanted: let the zoom close, then tap its button.
            const ::Gun* wanted = WantedGun(app, *sight, onHostage);
            const bool wantsOther = wanted && wanted != gun;
            if (wantsOther) {
                if (status == CrosshairStatus::Closed) SwitchTo(app, *wanted);
                return;
            }
            // Only for something to shoot at now.
            bool worth = false;
            if (const RocketBullet* rocket = RocketOf(*gun)) {
                worth = PlanBlast(app, *sight, *gun, *rocket, false).has_value();
            } else if (gun->GunType == GunType::AirStrike) {
                worth = PlanStrike(app, *sight, *gun).has_value();
            } else {
                const auto mark = PickTarget(app, *sight);
                worth = mark && !mark->Hidden;
            }
            // With no other gun at hand, an automatic one turns away from a hostage
            // as it opens fire: one bullet may go astray.
            if (!worth) return;
            Press(app);
            m_LeavingFigure = onHostage;
            m_Phase = Phase::Zooming;
            return;
        }
        case Phase::Zooming:
            if (status == CrosshairStatus::Opened) {
                m_Phase = Phase::Aiming;
                m_AimFrames = 0;
                m_Owed = Vec2(0);
                m_Route.clear();
                m_LastTarget.reset();
                m_StrikePoint.reset();
                break;
            }
            if (m_Down && player->IsReloading) {
                PreAim(app);
                return;
            }
            if (!m_Down || status == CrosshairStatus::Closed) {
                // The press did not take (a screen in the way): try again.
                if (m_Down) Lift(app, 0);
                m_Phase = Phase::Idle;
            }
            return;
        case Phase::Lifted:
            // Wait for the shot to leave before the next press.
            if (m_Wait > 0) {
                --m_Wait;
            } else {
                m_Phase = Phase::Idle;
            }
            return;
        case Phase::Aiming:
            break;
    }
    // A reload closes the zoom: the finger stays down and lines up the next shot;
    // the zoom opens again by itself once the gun is loaded.
    if (status != CrosshairStatus::Opened && m_Down && player->IsReloading) {
        m_Phase = Phase::Zooming;
        PreAim(app);
        return;
    }
    if (status != CrosshairStatus::Opened) {
        if (m_Down) Lift(app, 0);
        m_Phase = Phase::Idle;
        return;
    }
    ++m_AimFrames;
    if (const auto sight = Look(app)) Aim(app, *sight);
}

std::vector<const Explosive*> Bot::BarrelsOf(const Level& level) const {
    return m_Barrels.Of(level);
}

std::optional<Bot::Sight> Bot::Look(Engine::App& app) const {
    const Engine::Camera* camera = MainCamera(app);
    const Level* level = World::CurrentLevel();
    if (!camera || !level) return std::nullopt;
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    Sight sight;
    sight.View = BotSight::ViewOf(*camera, screen);
    // While a shot kicks the view, the bot trusts where its drags have turned the arm.
    const ::Gun* gun = Player()->CurrentGun();
    const float kick = KickSecondsPerShake * gun->ShakeMultiplier + FrameSeconds;
    const bool kicked = m_LastShotTime && app.GetTime().UnscaledTime() - *m_LastShotTime < kick;
    if (kicked && m_ExpectedView) sight.View = *m_ExpectedView;
    const Vec3 up(0, 1, 0);
    for (const auto& hostage : level->Hostages) {
        if (!hostage || !hostage->IsAlive()) continue;
        const Vec3 feet = hostage->GetTransform().Position();
        sight.HostageFeet.push_back(feet);
        const auto body = BotSight::FigureOf(*camera, screen, feet + up * BodyLow,
                                             feet + up * BodyHigh, BodyRadius);
        const Vec3 head = feet + up * HeadHeight;
        const auto face = BotSight::FigureOf(*camera, screen, head, head, HeadRadius);
        for (const auto& figure : {body, face})
            if (figure) sight.Hostages.push_back(*figure);
    }
    const Engine::Object* car = Player()->CarAttackTarget.Get();
    if (level->CarLevel && car)
        sight.Goals.push_back(car->GetTransform().Position());
    else
        sight.Goals = sight.HostageFeet;
    // A barrel whose blast would reach a hostage is spared like one.
    for (const Explosive* barrel : BarrelsOf(*level)) {
        const Vec3 at = barrel->GetTransform().Position();
        const bool nearHostage = std::ranges::any_of(sight.HostageFeet, [&](Vec3 feet) {
            return glm::distance(at, feet) < barrel->Radius + BarrelReachSpare;
        });
        if (!nearHostage) continue;
        if (const auto figure = BotSight::FigureOf(*camera, screen, at + up * BarrelLow,
                                                   at + up * BarrelHigh, BarrelRadius))
            sight.Hostages.push_back(*figure);
    }
    return sight;
}

void Bot::Aim(Engine::App& app, const Sight& sight) {
    const ::Gun& gun = *Player()->CurrentGun();
    if (m_Human && m_Human->Reacting(m_Frame)) return;
    if (const RocketBullet* rocket = RocketOf(gun)) {
        AimRocket(app, sight, gun, *rocket);
        return;
    }
    if (gun.GunType == GunType::AirStrike) {
        AimStrike(app, sight, gun);
        return;
    }
    auto mark = PickTarget(app, sight);
    if (!mark) {
        // Nothing to shoot at: an automatic gun lets go; a semi-automatic one
        // would fire on letting go, so it keeps the zoom and waits.
        if (gun.IsAuto) Lift(app, BlockedWaitFrames);
        return;
    }
    if (mark->Target && mark->Target != m_Target.Get()) {
        NoteTarget(app, *mark->Target);
        if (m_Human && m_Human->Reacting(m_Frame)) return;
    }
    if (m_Human) mark->Direction = m_Human->Aim(sight.View, mark->Direction, app.GetRandom());
    m_TargetMotion = mark->Hidden ? Vec2(0)
                     : m_LastTarget
                         ? glm::mix(m_TargetMotion, BotSight::Turn(*m_LastTarget, mark->Direction),
                                    MotionSmoothing)
                         : Vec2(0);
    m_LastTarget = mark->Direction;
    // The arm trails the finger: aim where the target will be once it has caught up.
    const float ratio = std::min(std::max(gun.DelayRatio, 0.01f) * ArmGain, 1.0f);
    const Vec2 goal = mark->Direction + m_TargetMotion * (FlightFrames + (1 - ratio) / ratio);
    if (gun.IsAuto) {
        AimAutomatic(app, sight, *mark, goal);
    } else {
        AimSemiAutomatic(app, sight, *mark, goal);
    }
}

void Bot::AimSemiAutomatic(Engine::App& app, const Sight& sight, const Mark& mark, Vec2 goal) {
    const ::Gun& gun = *Player()->CurrentGun();
    const Vec2 miss = BotSight::Turn(sight.View, mark.Direction + m_TargetMotion * FlightFrames);
    const float tolerance = std::clamp(mark.Radius * FireShare, MinFireDegrees, MaxFireDegrees);
    const bool onTarget = glm::length(miss) <= tolerance || m_AimFrames > MaxAimFrames;
    const bool clear =
        !BotSight::Covered(sight.Hostages, sight.View, HostageSpare, mark.Distance + BehindTarget);
    if (onTarget && clear && !mark.Hidden && CooledDown(app, gun)) {
        // A semi-automatic gun fires as the finger lifts.
        Lift(app, 2);
        return;
    }
    SteerTo(app, sight, goal);
}

void Bot::AimAutomatic(Engine::App& app, const Sight& sight, const Mark& mark, Vec2 goal) {
    const float margin = HostageSpare;
    // A hostage behind the target is shielded by it; the others are in the way.
    // A hidden target shields nothing: the hostage that hides it stands before it.
    const float shield = mark.Hidden ? std::numeric_limits<float>::max() : mark.Distance;
    std::vector<BotSight::Figure> figures;
    for (const BotSight::Figure& figure : sight.Hostages)
        if (figure.Distance < shield || BotSight::Clearance(figure, goal) >= margin)
            figures.push_back(figure);
    // Leading the walk must not take the stream onto a hostage.
    if (BotSight::Covered(figures, goal, margin, std::numeric_limits<float>::max()))
        goal = mark.Direction;
    // Something walked into the stream: let go until the line is clear again
    // (unless the stream started there and is on its way off).
    if (BotSight::Covered(figures, sight.View, 0, std::numeric_limits<float>::max())) {
        if (!m_LeavingFigure) {
            Lift(app, BlockedWaitFrames);
            return;
        }
    } else {
        m_LeavingFigure = false;
    }
    while (!m_Route.empty() &&
           glm::length(BotSight::Turn(sight.View, m_Route.front())) < CornerReached)
        m_Route.erase(m_Route.begin());
    Vec2 next = m_Route.empty() ? goal : m_Route.front();
    if (!BotSight::SweepClear(sight.View, next, figures, margin)) {
        auto way = BotSight::PlanSweep(sight.View, goal, figures, margin);
        if (!way) {
            m_Unreachable = m_Target;
            m_UnreachableUntil = m_Frame + UnreachableFrames;
            Lift(app, BlockedWaitFrames);
            return;
        }
        way->pop_back();
        m_Route = std::move(*way);
        next = m_Route.empty() ? goal : m_Route.front();
    }
    SteerTo(app, sight, next);
}

void Bot::PreAim(Engine::App& app) {
    // No shot leaves while the gun reloads: the crosshair may cross anything.
    const auto sight = Look(app);
    const auto mark = sight ? PickTarget(app, *sight) : std::nullopt;
    if (!mark || mark->Hidden) return;
    if (mark->Target && mark->Target != m_Target.Get()) NoteTarget(app, *mark->Target);
    SteerTo(app, *sight, mark->Direction);
}

void Bot::NoteTarget(Engine::App& app, Zombie& zombie) {
    app.GetTrace().Write("BotTarget", {{"zombie", zombie.GetObject().Name()}});
    if (m_Human) m_Human->NewTarget(m_Frame, app.GetRandom());
    m_Target = &zombie;
    m_LastTarget.reset();
    m_Route.clear();
    m_AimFrames = 0;
    m_HiddenFrames = 0;
}

std::optional<Bot::Mark> Bot::PickTarget(Engine::App& app, const Sight& sight) {
    const Level* level = World::CurrentLevel();
    if (!level) return std::nullopt;
    if (auto joint = PickJoint(app, sight)) return joint;
    if (auto block = PickBarricade(app, sight)) return block;
    struct Choice {
        Mark Aim;
        float Seconds = 0;  // before it bites
    };
    // Soonest to bite first; only those need looking at until one shows clear.
    std::vector<std::pair<float, Zombie*>> waiting;
    for (const auto& zombie : level->Zombies)
        if (zombie && zombie->IsAlive() &&
            !(zombie.Get() == m_Unreachable.Get() && m_Frame < m_UnreachableUntil))
            waiting.emplace_back(SecondsToBite(sight, *zombie), zombie.Get());
    std::ranges::stable_sort(waiting, {}, &std::pair<float, Zombie*>::first);
    std::optional<Choice> best;
    std::optional<Choice> current;
    for (const auto& [seconds, zombie] : waiting) {
        const bool inHand = zombie == m_Target.Get();
        if (best && !inHand) continue;
        if (const auto mark = MarkOf(app, sight, *zombie)) {
            if (inHand) current = Choice{*mark, seconds};
            if (!best) best = Choice{*mark, seconds};
        }
        if (best && (current || !m_Target || !m_Target->IsAlive())) break;
    }
    // A zombie in hand that a hostage hides for a moment is waited for where it was last seen;
    // a stream cannot wait there without firing into that hostage, so it takes another that shows.
    const bool streamGoesOn =
        best && m_LastTarget && Player()->CurrentGun()->IsAuto &&
        BotSight::Covered(sight.Hostages, *m_LastTarget, 0, std::numeric_limits<float>::max());
    if (!current && !streamGoesOn && m_Target && m_Target->IsAlive() && m_LastTarget &&
        ++m_HiddenFrames <= MaxHiddenFrames)
        return Mark{m_Target.Get(), *m_LastTarget, 0, 0, true};
    if (current) m_HiddenFrames = 0;
    if (!best) return std::nullopt;
    // Stay on the zombie in hand unless another is about to bite well before it.
    const bool urgent = best->Seconds < UrgentSeconds && current &&
                        current->Seconds > best->Seconds + UrgentSeconds;
    return current && !urgent ? current->Aim : best->Aim;
}

std::optional<Bot::Mark> Bot::MarkOf(Engine::App& app, const Sight& sight, Zombie& zombie) const {
    const Engine::Camera* camera = MainCamera(app);
    if (!camera) return std::nullopt;
    const Vec2 screen = Engine::Input::Of(app).ScreenSize();
    const Vec3 eye = camera->GetTransform().Position();
    for (const AimPoint& aim : AimPoints) {
        const Engine::Object* limb = zombie.GetObject().Find(aim.Limb);
        // A limb shot off is no longer there to hit.
        const auto* part = limb ? limb->GetComponent<ZombieLimb>() : nullptr;
        if (!limb || (part && part->IsSeparated)) continue;
        const Engine::Transform& transform = limb->GetTransform();
        const Vec3 point = transform.Position() + transform.Rotation() * aim.Offset;
        const auto direction = BotSight::DirectionOf(*camera, screen, point);
        if (!direction) continue;
        const float distance = glm::distance(eye, point);
        // The screen shows a roof edge, a wall or a crate there instead.
        if (Engine::PhysicsWorld::Of(app).RayCast(eye, point - eye, distance - SeenThrough,
                                                  NotZombies, Engine::QueryTriggers::Ignore))
            continue;
        const float radius = glm::degrees(std::atan2(aim.HalfWidth, std::max(distance, 0.1f)));
        // The part of it a shot may strike must show clear of every hostage before it.
        if (BotSight::Covered(sight.Hostages, *direction, HostageSpare + radius * FireShare,
                              distance + BehindTarget))
            continue;
        return Mark{&zombie, *direction, distance, radius};
    }
    return std::nullopt;
}

void Bot::SteerTo(Engine::App& app, const Sight& sight, Vec2 goal) {
    const float ratio = std::max(Player()->CurrentGun()->DelayRatio, 0.01f);
    const float gain = std::min(ArmGain, 1 / ratio);
    Vec2 drag = BotSight::Turn(sight.View, goal) * gain - m_Owed;
    if (m_Human) drag = m_Human->LimitDrag(drag, Player()->AimFactor());
    if (glm::length(drag) > 0.005f) {
        Drag(app, drag);
        m_Owed += drag;
    }
    // This frame the arm turns its share of what it owes.
    const Vec2 step = m_Owed * ratio;
    m_ExpectedView = sight.View + step;
    m_Owed -= step;
}

void Bot::Drag(Engine::App& app, Vec2 degrees) {
    // The aim turns by pixels / dots per inch x the aim factor degrees.
    Engine::Input& input = Engine::Input::Of(app);
    const float factor = Player()->AimFactor();
    if (!(factor > 0)) return;
    m_Pointer += degrees * input.Dpi() / factor;
    input.PointerMove(m_Pointer);
}

void Bot::Tap(Engine::App& app, Vec2 at) {
    Engine::Input::Of(app).PointerDown(at);
    m_TapPending = true;
}

void Bot::Press(Engine::App& app) {
    // Mid-screen, clear of the gun buttons below.
    m_Pointer = Engine::Input::Of(app).ScreenSize() * Vec2(0.5f, 0.55f);
    Engine::Input::Of(app).PointerDown(m_Pointer);
    m_Down = true;
    m_ExpectedView.reset();
}

void Bot::Lift(Engine::App& app, int waitFrames) {
    Engine::Input::Of(app).PointerUp();
    m_Down = false;
    m_Phase = Phase::Lifted;
    m_Wait = waitFrames + (m_Human ? m_Human->Lifted(app.GetRandom()) : 0);
}

void Bot::NoteShots(Engine::App& app, const ::Gun& gun) {
    // The bullet counter the screen shows went down: a shot left last frame.
    if (&gun == m_CountedGun && gun.MagazineBulletCount < m_LastCount)
        m_LastShotTime = app.GetTime().UnscaledTime() - app.GetTime().UnscaledDeltaTime();
    m_CountedGun = &gun;
    m_LastCount = gun.MagazineBulletCount;
}

bool Bot::CooledDown(Engine::App& app, const ::Gun& gun) const {
    return !m_LastShotTime ||
           app.GetTime().UnscaledTime() - *m_LastShotTime >= gun.ShootingCooldown + FrameSeconds;
}

}  // namespace Brisklet
