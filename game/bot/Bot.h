#pragma once
// A player made of code: it plays from the main menu on, through the same
// pointer input a finger gives, and sees the world only as the screen shows it
// (positions through the main camera, the buttons and the zoom). It taps the
// screens' buttons, picks the zombie most about to bite whose line is clear of
// hostages, presses, drags towards it leading its walk and lets go (or holds an
// automatic gun, turning the crosshair around the hostages on the way), and
// takes the best gun the gun buttons offer. Everything it does follows from the
// frame's state, so a seeded run plays the same way every time.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/bot/BotRewards.h"
#include "game/bot/BotSight.h"
#include "game/bot/HumanHand.h"
#include "game/bot/LevelParts.h"

class Building;
class Explosive;
class Gun;
class RoadBarricadeBlock;
class RocketBullet;
class Zombie;

namespace Engine {
class Camera;
}

namespace Brisklet {

class BunkerLevel;
class Level;

class Bot final : public Engine::Module {
public:
    explicit Bot(BotSkill skill = BotSkill::Expert) {
        if (skill == BotSkill::Human) m_Human.emplace();
    }
    // Before the input module, so that its pointer reaches the same frame.
    Engine::ModuleRank Rank() const override { return Engine::ModuleRank::ScriptedInput; }
    void OnInput(Engine::App& app) override;

private:
    enum class Phase { Idle, Zooming, Aiming, Lifted };
    // A zombie worth shooting and the point of it to aim at.
    struct Mark {
        Zombie* Target = nullptr;
        Engine::Vec2 Direction{0};
        float Distance = 0;
        float Radius = 0;     // degrees of the body around that point
        bool Hidden = false;  // behind a hostage: the direction it was last seen in
    };
    // Where a rocket's blast would help: the point to fire at and the zombie it is for.
    struct Blast {
        Zombie* Target = nullptr;
        Engine::Vec2 Direction{0};
        float Distance = 0;
    };
    // What the screen shows this frame.
    struct Sight {
        Engine::Vec2 View{0};
        // The hostages, and the barrels whose blast would reach one: never to be hit.
        std::vector<BotSight::Figure> Hostages;
        std::vector<Engine::Vec3> HostageFeet;  // where the live hostages stand
        // What the zombies walk at: the hostages, or on a driving level the car.
        std::vector<Engine::Vec3> Goals;
    };

    bool TapScreenButton(Engine::App& app);
    // Taps the gun button that leads to the wanted gun the shorter way round.
    bool SwitchTo(Engine::App& app, const ::Gun& wanted);
    void Play(Engine::App& app);
    void Aim(Engine::App& app, const Sight& sight);
    void AimAutomatic(Engine::App& app, const Sight& sight, const Mark& mark, Engine::Vec2 goal);
    void AimSemiAutomatic(Engine::App& app, const Sight& sight, const Mark& mark,
                          Engine::Vec2 goal);
    std::optional<Sight> Look(Engine::App& app) const;
    // Seconds before the zombie bites a hostage, as its walk shows, less a little
    // for each point of its bite: the heavy biters go first.
    static float SecondsToBite(const Sight& sight, const Zombie& zombie);
    std::vector<const Explosive*> BarrelsOf(const Level& level) const;
    // The zombie to shoot: the one soonest to bite among those the bot can hit
    // without a hostage in the way; the one in hand stays unless another is about
    // to bite, and is waited for a moment while a hostage hides it.
    std::optional<Mark> PickTarget(Engine::App& app, const Sight& sight);
    void NoteTarget(Engine::App& app, Zombie& zombie);
    // The rocket a launcher fires, as its template tunes it; none for another gun.
    static const RocketBullet* RocketOf(const ::Gun& gun);
    // The best point for a rocket: a group inside its blast, or a zombie only the
    // blast can reach (or, with `anyZombie`, any zombie), and no hostage inside.
    std::optional<Blast> PlanBlast(Engine::App& app, const Sight& sight, const ::Gun& launcher,
                                   const RocketBullet& rocket, bool anyZombie);
    // Where a rocket fired towards that way would burst, when neither its blast
    // nor its flight can reach a hostage.
    std::optional<Engine::Vec3> SafeBurst(Engine::App& app, const Sight& sight,
                                          const RocketBullet& rocket, Engine::Vec3 eye,
                                          Engine::Vec3 muzzle, Engine::Vec3 towards) const;
    // Where the launcher's rockets leave from.
    Engine::Vec3 MuzzleOf(const Engine::Camera& camera, const ::Gun& launcher);
    void AimRocket(Engine::App& app, const Sight& sight, const ::Gun& gun,
                   const RocketBullet& rocket);
    // Buildings (BotJoints.cpp): a joint of the floor that would bring down
    // the most zombies standing on it and above.
    std::optional<Mark> PickJoint(Engine::App& app, const Sight& sight);
    std::vector<const ::Building*> BuildingsOf(const Level& level) const;
    // Driving levels (BotBarricade.cpp): a block of the barricade the car waits
    // at, while no zombie is about to bite the car; the mark has no zombie.
    std::optional<Mark> PickBarricade(Engine::App& app, const Sight& sight);
    // Air strike (BotStrike.cpp): the ground point where the salvo takes a group
    // and reaches no hostage, the air strike while there is one, and the hold.
    std::optional<Engine::Vec3> PlanStrike(Engine::App& app, const Sight& sight, const ::Gun& gun);
    const ::Gun* StrikeWanted(Engine::App& app, const Sight& sight);
    void AimStrike(Engine::App& app, const Sight& sight, const ::Gun& gun);
    // The gun to hold now: the launcher while a blast would help, else the best
    // of the others (a semi-automatic one if asked).
    const ::Gun* WantedGun(Engine::App& app, const Sight& sight, bool semiAutomatic);
    // While the gun reloads no shot leaves: the held finger lines up the next one.
    void PreAim(Engine::App& app);
    std::optional<Mark> MarkOf(Engine::App& app, const Sight& sight, Zombie& zombie) const;
    // Turns the finger's aim to `goal`: the arm still owes the part of the last
    // drags it has not turned yet, and only the rest is dragged.
    void SteerTo(Engine::App& app, const Sight& sight, Engine::Vec2 goal);
    // Bunker levels (BotBunker.cpp): through the scope, the followed truck's
    // nearest tyre until two are off, then its riders' heads; each shot is one
    // press, drags that slide the view onto the mark, and the lift that fires.
    void PlayBunker(Engine::App& app, const BunkerLevel& bunker);
    std::optional<Engine::Vec3> BunkerMark(const BunkerLevel& bunker) const;
    void Drag(Engine::App& app, Engine::Vec2 degrees);
    void Tap(Engine::App& app, Engine::Vec2 at);
    void Press(Engine::App& app);
    void Lift(Engine::App& app, int waitFrames);
    void NoteShots(Engine::App& app, const ::Gun& gun);
    bool CooledDown(Engine::App& app, const ::Gun& gun) const;

    Phase m_Phase = Phase::Idle;
    Engine::Handle<Zombie> m_Target;
    Engine::Handle<Zombie> m_Unreachable;  // no clear way to it from the view it had
    uint64_t m_UnreachableUntil = 0;
    int m_HiddenFrames = 0;  // frames the zombie in hand has been out of sight
    Engine::Vec2 m_Pointer{0};
    bool m_Down = false;
    bool m_LeavingFigure = false;  // the press began with the crosshair on a hostage
    bool m_TapPending = false;
    int m_TapWait = 0;  // frames before the next tap on a screen button
    // Losses on m_LossLevel in a row, the current game-over screen counted once.
    int32_t m_LossLevel = 0;
    int m_Losses = 0;
    bool m_LossCounted = false;
    int m_SkipWait = 0;  // frames since the skip was tapped
    int m_Wait = 0;     // frames to wait after a lift
    int m_AimFrames = 0;
    uint64_t m_Frame = 0;
    // The arm turns a share of the way to the finger's aim each frame: the rest
    // of the way, as the bot reckons it from its own drags.
    Engine::Vec2 m_Owed{0};
    std::optional<Engine::Vec2> m_ExpectedView;  // where this frame turns the crosshair
    // The target's last direction and how far it moves a frame.
    std::optional<Engine::Vec2> m_LastTarget;
    Engine::Vec2 m_TargetMotion{0};
    // Corners to turn the crosshair through before it goes for the target.
    std::vector<Engine::Vec2> m_Route;
    // The bullet counter and when it last went down: the last shot (real seconds).
    const ::Gun* m_CountedGun = nullptr;
    int32_t m_LastCount = 0;
    std::optional<double> m_LastShotTime;
    Engine::Vec3 m_MuzzleOffset{0};  // the launcher's muzzle from the camera
    // The gun the bot settled on and the frame until which it keeps to it.
    const ::Gun* m_GunChoice = nullptr;
    // The barrels and buildings of the level they were looked up in.
    mutable LevelParts<Explosive> m_Barrels;
    mutable LevelParts<::Building> m_Buildings;
    LevelParts<RoadBarricadeBlock> m_Blocks;
    uint64_t m_GunChoiceUntil = 0;
    // The point the held strike is for, and the last one called until its bombs are down.
    std::optional<Engine::Vec3> m_StrikePoint;
    Engine::Vec3 m_CalledPoint{0};
    uint64_t m_StrikeBusyUntil = 0;
    BotRewards m_Rewards;
    // Bunker levels: where the bot means the view to slide to (the finger's aim),
    // and the player's position the frame before.
    Engine::Vec2 m_SlideAim{0};
    Engine::Vec3 m_LastPlayerPosition{0};
    // Set: the bot plays with a person's reaction, finger and aim.
    std::optional<HumanHand> m_Human;
};

}  // namespace Brisklet
