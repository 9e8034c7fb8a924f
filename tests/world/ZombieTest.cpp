// Zombies on open ground: the grace second, choosing a hostage, biting on a
// cooldown, and what bullets do to their limbs.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/world/Healthbar.h"
#include "tests/world/WorldFixture.h"

namespace {

using WorldTest::WorldFixture;

constexpr const char* Basic = "Prefabs/Zombies/ZombieBasic";
constexpr const char* Football = "Prefabs/Zombies/ZombieFootball";
constexpr const char* HostagePrefab = "Prefabs/Hostage";

class ZombieTest : public WorldFixture {
protected:
    // One zombie at the origin facing a hostage `distance` ahead.
    void StartFacingHostage(float distance,
                            nlohmann::json zombieOverrides = nlohmann::json::object(),
                            int32_t hostageHealth = 100) {
        // The overrides are handed on as they are, so they need the form that RootFields returns.
        // The hostage stands along +z from the zombie.
        StartLevel({Place(Basic, "Zombie", {0, 0, 0}, std::move(zombieOverrides)),
                    Place(HostagePrefab, "Hostage", {0, 0, distance},
                          RootFields({{"Hostage", {{"MaxHealth", hostageHealth}}}}))});
    }
};

TEST_F(ZombieTest, DoesNothingInItsFirstSecondThenBitesAHostageStandingNextToIt) {
    StartFacingHostage(0.45f, RootFields({{"Zombie", {{"AttackCooldown", 0.5}}}}));
    // The two checks fall at 0.9 s and 1.1 s, on either side of the grace second.
    StepSeconds(0.9);
    EXPECT_EQ(ZombieNamed("Zombie").State(), ZombieState::None);
    EXPECT_EQ(HostageNamed("Hostage").CurrentHealth(), 100);
    StepSeconds(0.2);
    EXPECT_EQ(ZombieNamed("Zombie").State(), ZombieState::Attacking);
    // One bite takes 10. With a cooldown of 0.5 s there has been no time for a second one, so
    // exactly 90 is left.
    EXPECT_EQ(HostageNamed("Hostage").CurrentHealth(), 90);
}

TEST_F(ZombieTest, ChasesTheNearestLiveHostageAndTurnsToTheNextWhenItDies) {
    // Near is 5 m behind the zombie and Far is 8 m in front, so the choice has to go by distance
    // and not by which way the zombie faces.
    StartLevel({Place(Basic, "Zombie", {0, 0, 0}), Place(HostagePrefab, "Far", {0, 0, 8}),
                Place(HostagePrefab, "Near", {0, 0, -5})});
    StepSeconds(1.5);
    Zombie& zombie = ZombieNamed("Zombie");
    EXPECT_EQ(zombie.TargetHostage(), &HostageNamed("Near"));
    EXPECT_EQ(zombie.State(), ZombieState::Moving);
    HostageNamed("Near").SetCurrentHealth(0);
    StepSeconds(0.1);
    EXPECT_EQ(zombie.TargetHostage(), &HostageNamed("Far"));
    // The zombie has already set off towards Near, so it needs time to turn round and cover more
    // than the 8 m to Far.
    StepSeconds(8);
    EXPECT_EQ(zombie.State(), ZombieState::Attacking);
    EXPECT_LT(HostageNamed("Far").CurrentHealth(), 100);
}

struct CooldownCase {
    float AttackCooldown;
    double ShortestGap;  // the cooldown, or the pause after a bite when that is longer
};

class BiteCooldown : public ZombieTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(BiteCooldown, BitesAreNeverCloserThanTheCooldownNorThePauseAfterABite) {
    // A health of 1000 keeps the hostage alive through the whole run; at 10 a bite it would take a
    // hundred bites to kill it.
    StartFacingHostage(
        0.45f, RootFields({{"Zombie", {{"AttackCooldown", GetParam().AttackCooldown}}}}), 1000);
    std::vector<double> bites;
    int32_t health = 1000;
    // At 60 frames a second this is 8 s. With the first bite at about 1 s and a gap of 2 s, bites
    // fall near 1, 3, 5 and 7 s, enough for the three asked for below.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        const int32_t now = HostageNamed("Hostage").CurrentHealth();
        // A bite is noticed as a drop in health from one frame to the next, so its time is exact
        // to a frame.
        if (now < health) bites.push_back(app->GetTime().GameTime());
        health = now;
    }
    ASSERT_GE(bites.size(), 3u);
    // The small slack is for rounding in the subtraction of two times.
    for (std::size_t i = 1; i < bites.size(); ++i)
        EXPECT_GE(bites[i] - bites[i - 1], GetParam().ShortestGap - 1e-6);
    // The upper bound catches a zombie that bites too seldom, which the loop above would let
    // through. The 0.05 s leaves room for about three frames.
    EXPECT_LT(bites[1] - bites[0], GetParam().ShortestGap + 0.05);
}

// In the first case the cooldown of 2 s sets the pace. In the second the cooldown is 0.5 s, but
// the pause after a bite lasts 1 s and wins.
INSTANTIATE_TEST_SUITE_P(Cooldowns, BiteCooldown,
                         ::testing::Values(CooldownCase{2.0f, 2.0}, CooldownCase{0.5f, 1.0}));

TEST_F(ZombieTest, ArmourTakesTheFirstBulletAndFallsOffThenTheLimbIsHurt) {
    StartLevel({Place(Football, "Zombie", {0, 0, 0})});
    ZombieLimb& head = Limb("Zombie", "Head");
    // The helmet is fetched while it is still worn, so that it can be examined after it has come
    // off.
    Engine::Object* helmet = head.Armor.Get();
    ASSERT_NE(helmet, nullptr);
    Shoot("Zombie", "Head", 30);
    // The helmet takes all 30: neither the zombie nor its head loses health.
    EXPECT_EQ(ZombieNamed("Zombie").CurrentHealth(), 250);
    EXPECT_EQ(head.CurrentHealth(), head.MaxHealth);
    EXPECT_FALSE(head.IsArmorOn());
    EXPECT_FALSE(helmet->IsChildOf(head.GetObject()));
    Shoot("Zombie", "Head", 30);
    // With the helmet gone the same shot gets through: 250 - 30 = 220.
    EXPECT_EQ(ZombieNamed("Zombie").CurrentHealth(), 220);
}

TEST_F(ZombieTest, OneBulletTakesAtMostTheLimbsHealthAndALimbOffStopsLaterBullets) {
    // The overrides reach two objects: the root gets 200 health and the left arm 50.
    StartLevel({Place(Basic, "Zombie", {0, 0, 0},
                      {{"", {{"components", {{"Zombie", {{"MaxHealth", 200}}}}}}},
                       {"ArmLeft", {{"components", {{"ZombieLimb", {{"MaxHealth", 50}}}}}}}})});
    // The arm has 50 to lose, so 50 of the 80 count and the zombie goes from 200 to 150. The arm's
    // health is used up, and it comes off.
    Shoot("Zombie", "ArmLeft", 80);
    ZombieLimb& arm = Limb("Zombie", "ArmLeft");
    EXPECT_TRUE(arm.IsSeparated);
    EXPECT_EQ(ZombieNamed("Zombie").CurrentHealth(), 150);
    // The visible piece is still there but no longer belongs to the arm.
    EXPECT_TRUE(arm.Mesh->ActiveInHierarchy());
    EXPECT_FALSE(arm.Mesh->IsChildOf(arm.GetObject()));
    // Its colliders are off: later bullets pass where it was.
    for (const Engine::Collider* collider :
         arm.GetObject().GetComponentsInChildren<Engine::Collider>())
        EXPECT_FALSE(collider->Enabled());
    // Shoot doesn't depend on colliders, so this shows that the separated limb itself refuses the
    // damage.
    Shoot("Zombie", "ArmLeft", 80);
    EXPECT_EQ(ZombieNamed("Zombie").CurrentHealth(), 150);
}

TEST_F(ZombieTest, ALostLegHalvesTheSpeedAndEachFurtherLimbHalvesItAgain) {
    // With 1000 health the zombie outlives three shots of 100, so the speed changes come from lost
    // limbs and not from death.
    StartLevel({Place(Basic, "Zombie", {0, 0, 0}, RootFields({{"Zombie", {{"MaxHealth", 1000}}}})),
                Place(HostagePrefab, "Hostage", {0, 0, 10})});
    Zombie& zombie = ZombieNamed("Zombie");
    const float speed = zombie.Agent->Speed;
    // An arm lost while the zombie still walks costs no speed. It isn't made up for later either:
    // the leg then halves the speed once, and not twice.
    Shoot("Zombie", "ArmRight", 100);
    EXPECT_FLOAT_EQ(zombie.Agent->Speed, speed);
    EXPECT_FALSE(zombie.IsCrawling());
    Shoot("Zombie", "LegLeft", 100);
    EXPECT_TRUE(zombie.IsCrawling());
    EXPECT_FLOAT_EQ(zombie.Agent->Speed, speed / 2);
    // The same kind of loss now counts, because the zombie is crawling: half of a half leaves a
    // quarter.
    Shoot("Zombie", "ArmLeft", 100);
    EXPECT_FLOAT_EQ(zombie.Agent->Speed, speed / 4);
}

struct HeadshotCase {
    int32_t Health;
    bool DiesAtOnce;
    bool Headshot;
};

class HeadShot : public ZombieTest, public ::testing::WithParamInterface<HeadshotCase> {};

// Head health 40 on the basic zombie; the shot does 60, capped at 40.
TEST_P(HeadShot, ALostHeadKillsFourSecondsLaterAsAHeadshotUnlessTheShotKilledAtOnce) {
    // With 100 health the shot leaves 60 and the zombie lives on without its head. With 40 the
    // capped damage of 40 kills it on the spot, and that death is not reported as a headshot.
    StartLevel({Place(Basic, "Zombie", {0, 0, 0},
                      RootFields({{"Zombie", {{"MaxHealth", GetParam().Health}}}}))});
    Zombie& zombie = ZombieNamed("Zombie");
    // Each death adds its headshot flag, so the size of the list is the number of times death was
    // reported.
    std::vector<bool> deaths;
    const Engine::Subscription watch =
        zombie.OnDead.Subscribe([&](Zombie&, bool headshot) { deaths.push_back(headshot); });
    Shoot("Zombie", "Head", 60);
    EXPECT_TRUE(zombie.IsHeadless());
    EXPECT_EQ(zombie.IsAlive(), !GetParam().DiesAtOnce);
    // The checks at 3.9 s and 4.1 s enclose the four seconds a headless zombie has left.
    StepSeconds(3.9);
    EXPECT_EQ(deaths.size(), GetParam().DiesAtOnce ? 1u : 0u);
    StepSeconds(0.2);
    // One entry in both cases: a zombie killed at once must not be reported dead again when the
    // four seconds are over.
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], GetParam().Headshot);
}

INSTANTIATE_TEST_SUITE_P(Heads, HeadShot,
                         ::testing::Values(HeadshotCase{100, false, true},
                                           HeadshotCase{40, true, false}));

TEST_F(ZombieTest, AtDeathEverySeparableLimbComesOffAndLaterHitsStillTakeNothing) {
    StartLevel({Place(Football, "Zombie", {0, 0, 0})});
    Zombie& zombie = ZombieNamed("Zombie");
    Shoot("Zombie", "Torso", 1000);  // the pads take it
    Shoot("Zombie", "Torso", 1000);
    ASSERT_FALSE(zombie.IsAlive());
    for (const char* name : {"Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"}) {
        EXPECT_TRUE(Limb("Zombie", name).IsSeparated) << name;
        EXPECT_TRUE(Limb("Zombie", name).Mesh->ActiveInHierarchy()) << name;
    }
    // The torso is not one of the limbs that come off, even though it took the killing shot.
    EXPECT_FALSE(Limb("Zombie", "Torso").IsSeparated);
    // The head was never shot, so its armour came off because of the death.
    EXPECT_FALSE(Limb("Zombie", "Head").IsArmorOn());
    EXPECT_EQ(zombie.State(), ZombieState::Dead);
    // Health given to a dead zombie must not bring it back.
    zombie.SetCurrentHealth(50);
    EXPECT_FALSE(zombie.IsAlive());
}

// How a zombie dies with nothing to push its pieces: in the ways each one lands.
struct RestCase {
    const char* Name;
    float HostageDistance;
    double SecondsBefore;
    float Height;  // of the ground it stands on
};

class PiecesComeToRest : public ZombieTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(PiecesComeToRest, LimbsThatComeOffAtDeathFallOverAndLieStill) {
    const RestCase& c = GetParam();
    // The roof is 1 m thick and centred half a metre below Height, so its top is where the zombie
    // and the hostage stand. At Height 6 it fills 5 to 6 m; at 0 its top is level with the ground.
    StartLevel({Box("Roof", {0, c.Height - 0.5f, 0}, {6, 1, 6}),
                Place(Basic, "Zombie", {0, c.Height, 0}),
                Place(HostagePrefab, "Hostage", {0, c.Height, c.HostageDistance})});
    Zombie& zombie = ZombieNamed("Zombie");
    // The wait and the hostage's distance decide what the zombie is doing when it dies. After 0.5
    // s it is still in its grace second; after 2.5 s it walks to a hostage 10 m away or bites one
    // at 0.45 m.
    StepSeconds(c.SecondsBefore);
    zombie.ExplosionDamage(1000, 0, 1, zombie.GetTransform().Position());  // no push
    ASSERT_FALSE(zombie.IsAlive());
    StepSeconds(4);
    for (const char* name : {"ArmLeft", "ArmRight", "LegLeft", "LegRight"}) {
        const ZombieLimb& limb = Limb("Zombie", name);
        ASSERT_TRUE(limb.IsSeparated) << name;
        // This is the piece that came off, not the limb's own object, which stays part of the
        // zombie.
        const Engine::Transform& piece = limb.Mesh->GetTransform();
        // Lying on the ground, long side down, and still.
        EXPECT_LT(piece.Position().y, c.Height + 0.2f) << name;
        // The y of a unit vector is the sine of its angle above the horizontal, so 0.3 allows a
        // tilt of about 17 degrees. A piece left standing on its end would give nearly 1.
        EXPECT_LT(std::abs(piece.Up().y), 0.3f) << name;
        const auto* body = limb.Mesh->GetComponent<Engine::Rigidbody>();
        EXPECT_LT(glm::length(body->Velocity()), 0.05f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, PiecesComeToRest,
                         ::testing::Values(RestCase{"Idle", 10, 0.5, 0},
                                           RestCase{"Walking", 10, 2.5, 0},
                                           RestCase{"Biting", 0.45f, 2.5, 0},
                                           RestCase{"BitingOnARoof", 0.45f, 2.5, 6}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct FallCase {
    const char* Name;
    bool GroundBelow;
    double DiesWithin;  // seconds after the ground went
};

class FallGuard : public ZombieTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallGuard, AZombieWhoseGroundGoesFallsAndDiesOnLandingOrAfterThreeSecondsAtMost) {
    // The ledge is centred at 4.5 m and 1 m thick, so its top is at 5 m, where both characters
    // start. The last argument turns the level's navigation off.
    StartLevel({Box("Ledge", {0, 4.5, 0}, {3, 1, 3}), Place(Basic, "Zombie", {0, 5, 0}),
                Place(HostagePrefab, "Hostage", {0, 5, 0.45f})},
               false);
    if (!GetParam().GroundBelow) {
        // Take away the square below too: nothing to land on.
        CurrentLevel()->GetObject().Find("Ground")->GetComponent<Engine::Collider>()->SetEnabled(
            false);
    }
    // The zombie has to get through its grace second alive on the ledge. In the case without
    // ground this also shows that the ledge alone carries it.
    StepSeconds(1.5);
    Zombie& zombie = ZombieNamed("Zombie");
    ASSERT_TRUE(zombie.IsAlive());
    // The ledge stays in the level and just stops being solid, so the zombie and the hostage
    // beside it lose their footing at once.
    CurrentLevel()->GetObject().Find("Ledge")->GetComponent<Engine::Collider>()->SetEnabled(false);
    StepSeconds(0.1);
    EXPECT_EQ(zombie.State(), ZombieState::Falling);
    // This counts from 0.1 s after the ledge went. A drop of 5 m takes about 1 s at ordinary
    // gravity, well within the 2 s; with nothing below, the longest allowed fall has to run out
    // first.
    StepSeconds(GetParam().DiesWithin);
    EXPECT_EQ(zombie.State(), ZombieState::Dead);
}

INSTANTIATE_TEST_SUITE_P(Falls, FallGuard,
                         ::testing::Values(FallCase{"OntoTheGround", true, 2.0},
                                           FallCase{"IntoNothing", false,
                                                    Zombie::MostFallSeconds + 0.1}),
                         [](const auto& entry) { return std::string(entry.param.Name); });

struct HealthbarCase {
    int32_t MaxHealth;
    bool HasBar;
};

class HealthbarShown : public ZombieTest, public ::testing::WithParamInterface<HealthbarCase> {};

TEST_P(HealthbarShown, ToughZombiesGetABarThatStaysHiddenUntilTheFirstDamage) {
    // The bars are cloned from the interface's template.
    sceneExtras.push_back(
        {{"name", "Gui"},
         {"components", {{{"type", "GuiManager"}, {"HealthbarPrefab", "Ui/Healthbar"}}}}});
    // The extras were added above because the scene has to hold the GuiManager when StartLevel
    // starts the game.
    StartLevel({Place(Basic, "Zombie", {0, 0, 0},
                      RootFields({{"Zombie", {{"MaxHealth", GetParam().MaxHealth}}}}))});
    Zombie& zombie = ZombieNamed("Zombie");
    Healthbar* bar = zombie.GetObject().GetComponentInChildren<Healthbar>(true);
    ASSERT_EQ(bar != nullptr, GetParam().HasBar);
    // Below the limit there is nothing more to check, and the lines that follow need a bar.
    if (!bar) return;
    EXPECT_FALSE(bar->IsShown());
    Shoot("Zombie", "Torso", 10);
    EXPECT_TRUE(bar->IsShown());
    // Ten points off 300 leave 290 / 300, about 0.967. The cast comes before the division, since
    // whole numbers would give 0.
    EXPECT_FLOAT_EQ(bar->ActualBar->FillAmount,
                    static_cast<float>(GetParam().MaxHealth - 10) / GetParam().MaxHealth);
    zombie.SetCurrentHealth(0);
    Step();
    // After death the bar is gone from the zombie altogether, not just hidden. It takes a frame,
    // so bar must not be used after the Step above.
    EXPECT_EQ(zombie.GetObject().GetComponentInChildren<Healthbar>(true), nullptr);
}

// The two cases sit on either side of the limit: 299 gets no bar, 300 does.
INSTANTIATE_TEST_SUITE_P(Bars, HealthbarShown,
                         ::testing::Values(HealthbarCase{299, false}, HealthbarCase{300, true}));

}  // namespace

namespace {

TEST_F(ZombieTest, AKilledZombieFallsAsARagDollWhoseAgentNoLongerMovesIt) {
    StartLevel({Place(Basic, "Zombie", {0, 0, 0}), Place(HostagePrefab, "Hostage", {0, 0, 8})});
    // By now the grace second is over and the zombie is on its way to the hostage, so its agent is
    // really moving it when the shot comes.
    StepSeconds(1.5);
    Zombie& zombie = ZombieNamed("Zombie");
    const float torsoHeight = Limb("Zombie", "Torso").GetTransform().Position().y;
    Shoot("Zombie", "Torso", 1000);
    ASSERT_FALSE(zombie.IsAlive());
    // The root is read after the kill and must match exactly 1.5 s later. The torso sinks by more
    // than 0.4 m meanwhile, so the fall belongs to the body parts and not to the root.
    const Engine::Vec3 root = zombie.GetTransform().Position();
    StepSeconds(1.5);
    EXPECT_LT(Limb("Zombie", "Torso").GetTransform().Position().y, torsoHeight - 0.4f);
    EXPECT_FALSE(zombie.Agent->IsActiveAndEnabled());
    EXPECT_EQ(zombie.GetTransform().Position(), root);
}

}  // namespace

namespace {

TEST_F(ZombieTest, PiecesDroppedAtDeathNeverFightAnyLimbOfTheDollTheyOverlap) {
    StartLevel({Place(Basic, "Zombie", {0, 0, 0})});
    Shoot("Zombie", "Torso", 1000);
    ASSERT_FALSE(ZombieNamed("Zombie").IsAlive());
    // A dropped piece starts where its limb is. If the two could collide, the solver would push
    // them apart and fling the piece away.
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(*app);
    // Six limbs against five dropped pieces make 30 pairs. The torso is listed here but not below,
    // because it doesn't come off.
    const char* limbs[] = {"Torso", "Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"};
    for (const char* dropped : {"Head", "ArmLeft", "ArmRight", "LegLeft", "LegRight"}) {
        const auto* piece = Limb("Zombie", dropped).Mesh->GetComponent<Engine::Collider>();
        ASSERT_NE(piece, nullptr) << dropped;
        for (const char* limb : limbs) {
            // The piece's collider is on the limb's mesh and this one is on the limb itself, so
            // the pair of a piece and the limb it came from is checked as well.
            const auto* part = Limb("Zombie", limb).GetObject().GetComponent<Engine::Collider>();
            EXPECT_TRUE(physics.IsIgnoringCollision(*part, *piece)) << dropped << " / " << limb;
        }
    }
}

}  // namespace
