// The "aim-at" debug command: the player turns to look at a zombie or a named
// object, within the level's limits, as the "aim" command does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/physics/Collider.h"
#include "game/core/DebugCommandCheck.h"
#include "game/core/DebugCommands.h"

namespace {

// Sends aim-at commands to a playing level and checks the view in two ways. ViewForward and Toward
// give unit vectors from the player's camera, so their dot product tells how closely the view lies
// on a point. AimsSet counts the AimSet entries in the trace, which shows whether a command set
// the aim at all. The last test needs no level, since it checks only the form of the command.
class AimAtTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartPlaying();
    }
    Engine::Vec3 ViewForward() { return Player().PlayerCamera->GetTransform().Forward(); }
    Engine::Vec3 Toward(Engine::Vec3 point) {
        return glm::normalize(point - Player().PlayerCamera->GetTransform().Position());
    }
    uint64_t AimsSet() { return app->GetTrace().Count("AimSet"); }
};

TEST_F(AimAtTest, TurnsTheViewOntoTheMiddleOfANamedObject) {
    // A crate inside the level, its origin on the ground and its collider above it.
    Engine::Object& crate = app->GetScene().CreateObject("Crate", &CurrentLevel()->GetObject());
    crate.GetTransform().SetPosition({3, -2, 12});
    auto& box = crate.AddComponent<Engine::BoxCollider>();
    box.SetSize({1, 1, 1});
    box.SetCenter({0, 0.5f, 0});
    const uint64_t before = AimsSet();
    Brisklet::RunDebugCommand({{"command", "aim-at"}, {"object", "Crate"}});
    // The dot product is the cosine of the angle between the two, so 0.99999 allows about a
    // quarter of a degree. The expected height is the crate's -2 plus the collider centre's 0.5.
    EXPECT_GT(glm::dot(ViewForward(), Toward({3, -1.5f, 12})), 0.99999f);
    EXPECT_EQ(AimsSet(), before + 1);
}

TEST_F(AimAtTest, TurnsTheViewOntoAZombieOfTheLevelByName) {
    Engine::Object& zombie = *CurrentLevel()->GetObject().Find("Zombie0");
    zombie.GetTransform().SetPosition({-4, 1, 9});
    Brisklet::RunDebugCommand({{"command", "aim-at"}, {"zombie", "Zombie0"}});
    EXPECT_GT(glm::dot(ViewForward(), Toward({-4, 1, 9})), 0.99999f);
}

// An object beyond the yaw range is not refused: the aim turns as far as the upper yaw bound and
// stops there.
TEST_F(AimAtTest, KeepsToTheLevelsLimits) {
    Engine::Object& far = app->GetScene().CreateObject("FarRight");
    far.GetTransform().SetPosition({50, 0, 1});
    Brisklet::RunDebugCommand({{"command", "aim-at"}, {"object", "FarRight"}});
    EXPECT_NEAR(Player().AimAngles().y, Brisklet::PlayerController::TopDownYawBounds.y, 1e-3);
}

TEST_F(AimAtTest, ANameNotFoundLeavesTheAimAsItWas) {
    Brisklet::RunDebugCommand({{"command", "aim"}, {"yaw", 10}, {"pitch", 5}});
    // Counted after the plain aim command, so that only the two failing ones could raise it. The
    // yaw of 10 set there also tells an untouched aim from one reset to 0.
    const uint64_t before = AimsSet();
    Brisklet::RunDebugCommand({{"command", "aim-at"}, {"zombie", "Nobody"}});
    Brisklet::RunDebugCommand({{"command", "aim-at"}, {"object", "Nothing"}});
    EXPECT_NEAR(Player().AimAngles().y, 10, 1e-3);
    EXPECT_EQ(AimsSet(), before);
}

// Exactly one of the two names is accepted, and it must be a non-empty string. The accepted line
// names a crate with no scene loaded, so existence is not part of this check.
TEST(AimAtCommand, NeedsEitherAZombieOrAnObjectName) {
    for (const nlohmann::json& line :
         {nlohmann::json{{"command", "aim-at"}},
          nlohmann::json{{"command", "aim-at"}, {"zombie", "Z1"}, {"object", "Crate"}},
          nlohmann::json{{"command", "aim-at"}, {"zombie", ""}},
          nlohmann::json{{"command", "aim-at"}, {"object", 3}}})
        EXPECT_THROW(Brisklet::ValidateDebugCommand(line), std::invalid_argument) << line;
    EXPECT_NO_THROW(Brisklet::ValidateDebugCommand({{"command", "aim-at"}, {"object", "Crate"}}));
}

}  // namespace
