// The level generator: the same seed gives the same levels, the levels are ones
// the catalogue accepts, and they grow harder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameComponents.h"
#include "game/levels/LevelInfo.h"
#include "game/world/EscapeOnZombieCloseBehaviour.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/buildings/Floor.h"
#include "game/world/props/BarrelBulletCollision.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/CarBulletCollision.h"
#include "game/world/props/CarExplosiveBulletCollision.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/ImpactBehaviour.h"
#include "game/world/props/LimbBulletCollision.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/OfficeCeilingPropBulletCollision.h"
#include "game/world/props/OfficeExplosivePropBulletCollision.h"
#include "game/world/props/OfficePropBulletCollision.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"
#include "game/world/props/Sea.h"
#include "game/world/props/WedgeBulletCollisionAction.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools/ScratchContent.h"
#include "tools/common/LevelNaming.h"
#include "tools/levelgen/BunkerRoad.h"
#include "tools/levelgen/BuildingLevel.h"
#include "tools/levelgen/BuildingPrefabs.h"
#include "tools/levelgen/CrowdLevel.h"
#include "tools/levelgen/FeatureLevels.h"
#include "tools/levelgen/Layout.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelFiles.h"

using Brisklet::LevelInfo;
using Brisklet::LevelMeta;
using Brisklet::LevelGen::LevelText;
using Brisklet::LevelGen::PlayerPosition;
using Brisklet::LevelGen::WriteLevels;
using ToolsTest::ScratchContent;

namespace {

// The tests below expect certain levels at certain numbers and split the set into sixths, so a new
// count has to stay a multiple of six and reach the levels they name.
constexpr int GeneratedCount = 60;

// Adds up all five kinds, bosses included; a kind added to the metadata has to be added here too,
// or the difficulty checks would not see it.
int ZombieCount(const LevelMeta& meta) {
    return meta.ZombieBasicCount + meta.ZombieAmericanFootballCount + meta.ZombieBaseballCount +
           meta.ZombieBossCount + meta.ZombieBomberCount;
}

// The generated set and the catalogue the tool makes of it, once for the suite.
class GeneratedLevels : public ::testing::Test {
protected:
    // Runs once before the suite's first test, because writing and cataloguing sixty levels for
    // each test would be repeated work. The blocks are copied and the levels written before the
    // catalogue runs over the folder. When the catalogue refuses them, its messages are kept and
    // the info stays empty, which is why tests that index the metadata assert its size first.
    static void SetUpTestSuite() {
        content = new ScratchContent;
        content->CopyCommittedBlocks();
        WriteLevels(content->Path(), GeneratedCount, 1);
        const ToolsTest::Outcome outcome = ToolsTest::RunCatalogue(content->Path(), false);
        exitCode = outcome.ExitCode;
        problems = outcome.Err;
        if (exitCode == 0)
            info = LevelInfo::FromJson(nlohmann::json::parse(content->Read("LevelInfo.json")),
                                       "LevelInfo.json");
    }
    // The scratch content outlives the single tests, so it is released here and not in a
    // destructor; the pointer is cleared so that nothing reaches the deleted object.
    static void TearDownTestSuite() {
        delete content;
        content = nullptr;
    }
    // The generated content in `app`, read as the game reads it.
    Engine::Resources& InstallGeneratedContent(Engine::App& app) {
        // Both sets of components are registered before the content is installed with that
        // registry. GoogleTest makes a new fixture for each test, so the registry starts out fresh
        // there; call this once per test. The registry is a member and the app a local of the test
        // body, so the registry outlives the app.
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        return Engine::InstallContent(app, content->Path(), m_Registry);
    }

    // Shared by every test of the suite and filled in by its setup. The tests only read them, so
    // their order does not matter; one that wrote to the folder or the info would change what the
    // others see.
    static inline ScratchContent* content = nullptr;
    // Minus one until the catalogue has run, so a setup that never got that far cannot pass for
    // success.
    static inline int exitCode = -1;
    static inline std::string problems;
    static inline LevelInfo info;

private:
    Engine::ComponentRegistry m_Registry;
};

TEST_F(GeneratedLevels, AreAcceptedByTheCatalogue) {
    // The catalogue's own error output is the failure message, naming what it refused.
    EXPECT_EQ(exitCode, 0) << problems;
    EXPECT_EQ(info.LevelCount, GeneratedCount);
    EXPECT_EQ(info.LevelSets, (std::vector<Brisklet::LevelSet>{{"Levels", GeneratedCount}}));
}

TEST_F(GeneratedLevels, BringMoreZombiesTowardsTheEnd) {
    // Stops the test here when the catalogue failed, since taking the front or back of an empty
    // list is undefined.
    ASSERT_EQ(info.LevelMetas.size(), static_cast<std::size_t>(GeneratedCount));
    EXPECT_EQ(ZombieCount(info.LevelMetas.front()), 2);
    EXPECT_GE(ZombieCount(info.LevelMetas.back()), 12);
    // Rising over each sixth of the set, not only from end to end.
    constexpr int Stretch = GeneratedCount / 6;
    // Compares each stretch of ten with the next: levels 1 to 10 with 11 to 20, and so on until 41
    // to 50 with 51 to 60, five comparisons in all. Sums over ten levels let a single level be
    // easier than the one before it, and each stretch holds one number divisible by ten.
    for (int from = 0; from + 2 * Stretch <= GeneratedCount; from += Stretch) {
        int earlier = 0, later = 0;
        for (int i = from; i < from + Stretch; ++i) {
            earlier += ZombieCount(info.LevelMetas[i]);
            later += ZombieCount(info.LevelMetas[i + Stretch]);
        }
        EXPECT_LT(earlier, later) << "levels " << from + 1 << " to " << from + Stretch;
    }
}

TEST_F(GeneratedLevels, IntroduceEachKindOfZombieAtItsLevel) {
    // The pointer to member lets one loop read a different count for each row. Bosses are left
    // out, as they follow a rule of their own that the next test checks.
    struct Introduction {
        const char* Kind;
        int32_t LevelMeta::*Count;
        int FirstLevel;
    };
    const Introduction introductions[] = {
        {"Basic", &LevelMeta::ZombieBasicCount, 1},
        {"Baseball", &LevelMeta::ZombieBaseballCount, 4},
        {"Football", &LevelMeta::ZombieAmericanFootballCount, 8},
        {"Bomber", &LevelMeta::ZombieBomberCount, 15},
    };
    ASSERT_EQ(info.LevelMetas.size(), static_cast<std::size_t>(GeneratedCount));
    for (const Introduction& kind : introductions) {
        // Zero means not met yet and also ends the search at the first hit. A kind that never
        // appears leaves it at zero, which matches no expected level. The list counts from zero,
        // so a hit at index 3 is level 4.
        int first = 0;
        for (int i = 0; i < GeneratedCount && first == 0; ++i)
            if (info.LevelMetas[i].*kind.Count > 0) first = i + 1;
        EXPECT_EQ(first, kind.FirstLevel) << kind.Kind;
    }
}

TEST_F(GeneratedLevels, HaveOneBossEveryTenthLevelAndOneToThreeHostages) {
    ASSERT_EQ(info.LevelMetas.size(), static_cast<std::size_t>(GeneratedCount));
    for (int number = 1; number <= GeneratedCount; ++number) {
        // The riders of a bunker level hold no hostages.
        if (Brisklet::LevelGen::IsBunkerLevel(number)) continue;
        const LevelMeta& meta = info.LevelMetas[number - 1];
        // Exact both ways: level 20 must have one boss, and level 21 must have none.
        EXPECT_EQ(meta.ZombieBossCount, number % 10 == 0 ? 1 : 0) << "level " << number;
        EXPECT_GE(meta.HostageCount, 1) << "level " << number;
        EXPECT_LE(meta.HostageCount, 3) << "level " << number;
    }
}

// The layers the game builds its navigation mesh from, as its scene's surface
// names them: all but the characters', those of what is walked through or floats
// over the way (oil stains, money bubbles) and the one kept off the mesh.
int32_t NavigableLayers() {
    // Read from the committed scene rather than repeated here, so the test mesh follows the layers
    // when the scene changes. The first surface found decides.
    const auto scene = nlohmann::json::parse(
        TestSupport::ReadText(ToolsTest::CommittedContent / "Scenes/Game.json"));
    for (const auto& object : scene.at("objects"))
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "NavSurface")
                return component.at("LayerMask").get<int32_t>();
    // This records the failure without leaving the function, so a value still has to be returned.
    ADD_FAILURE() << "the game scene has no navigation surface";
    return 0;
}

// The nearest and farthest a character may stand from the player, both bounds included.
struct Reach {
    float Min, Max;
};

// A failed ASSERT leaves only this function, so the caller goes on to the next character and one
// run reports every misplaced one.
void ExpectStandingOnTheMesh(const Engine::NavMesh& mesh, const Engine::Object& character,
                             Reach fromPlayer) {
    const Engine::Vec3 at = character.GetTransform().Position();
    Engine::Vec3 onMesh;
    // The search is wider than the tolerance that follows: a character whose mesh point is 0.5
    // away is found here and then fails the 0.2 limit, so the message shows how far off it is.
    ASSERT_TRUE(mesh.SamplePosition(at, 1, onMesh)) << character.Path();
    EXPECT_LT(glm::distance(at, onMesh), 0.2f) << character.Path();
    EXPECT_GE(glm::distance(at, PlayerPosition), fromPlayer.Min) << character.Path();
    EXPECT_LE(glm::distance(at, PlayerPosition), fromPlayer.Max) << character.Path();
}

// Whether `at` lies on the slab of one of the floors of a building in `world`.
bool StandsOnAFloor(const Engine::Object& world, Engine::Vec3 at) {
    // Looks for a child by name on each floor; a floor without one cannot hold anybody and is
    // passed over.
    for (const Floor* floor : world.GetComponentsInChildren<Floor>()) {
        const Engine::Object* slab = floor->GetObject().Find("Slab");
        if (!slab) continue;
        const Engine::Transform& transform = slab->GetTransform();
        // Half of the scale is the distance from the slab's centre to its faces, so a scale of 8,
        // 0.2, 6 reaches 4 to either side, 0.1 up and 3 in depth. The comparison runs along the
        // world's axes, so it suits slabs that are not turned.
        const Engine::Vec3 half = transform.LocalScale() / 2.0f;  // under unscaled parents
        const Engine::Vec3 d = at - transform.Position();
        // The height is measured from the slab's top face, not from its centre: with a half height
        // of 0.1, a character 0.1 above the centre is exactly on top, and anything less than 0.3
        // from there counts as standing on it.
        if (std::abs(d.x) <= half.x && std::abs(d.z) <= half.z && std::abs(d.y - half.y) < 0.3f)
            return true;
    }
    return false;
}

// Levels that let hostages flee give every hostage the level's escape point,
// and it can be walked to; the others give none.
void ExpectEscapesReachable(const Engine::NavMesh& mesh, int number,
                            const std::vector<Hostage*>& hostages) {
    // A feature level stands in for the regular one at its number.
    const Brisklet::LevelGen::LevelPlan plan =
        Brisklet::LevelGen::DesignFeatureLevel(number, 1).value_or(
            Brisklet::LevelGen::DesignLevel(number, 1));
    // The plan is designed again from the number with seed 1, the seed the suite wrote its levels
    // with. Another seed here would compare the loaded hostages with a different level's plan.
    for (const Hostage* hostage : hostages) {
        const auto* escape = hostage->GetObject().GetComponent<EscapeOnZombieCloseBehaviour>();
        ASSERT_NE(escape, nullptr);
        // Compares presence on both sides, so a point lost on loading fails just as one the plan
        // never asked for. After this a missing point is known to be intended, and the hostage can
        // be skipped.
        ASSERT_EQ(static_cast<bool>(escape->EscapePoint), plan.EscapePoint.has_value())
            << hostage->GetObject().Path();
        if (!escape->EscapePoint) continue;
        // Also holds the generator to its threshold: no level numbered below it may offer an
        // escape.
        EXPECT_GE(number, Brisklet::LevelGen::EscapeFromLevel);
        Engine::NavPath path;
        EXPECT_TRUE(mesh.CalculatePath(hostage->GetTransform().Position(),
                                       escape->EscapePoint->GetTransform().Position(), path))
            << hostage->GetObject().Path();
    }
}

// Loads every walked level as the game would and builds a navigation mesh over it, then checks
// where the characters stand and whether they can get to each other. Placement is judged on the
// mesh made from the loaded level, not on the generator's own idea of free space.
TEST_F(GeneratedLevels, PutEveryCharacterOnWalkableGroundAndEveryZombieInReachOfTheHostages) {
    Engine::App app;
    Engine::Resources& resources = InstallGeneratedContent(app);

    for (int number = 1; number <= GeneratedCount; ++number) {
        // A bunker level's riders are carried by the trucks, not walked.
        if (Brisklet::LevelGen::IsBunkerLevel(number)) continue;
        SCOPED_TRACE(Brisklet::Tools::LevelFileStem(number));
        Engine::Object& world = app.GetScene().CreateObject("World");
        // The surface sits on the same object the level is placed under, and it gets its layers
        // before anything is built.
        Engine::NavSurface& surface = world.AddComponent<Engine::NavSurface>();
        surface.LayerMask = NavigableLayers();
        Engine::Instantiate(
            app.GetScene(),
            *resources.RequireTemplate("Levels/" + Brisklet::Tools::LevelFileStem(number)), world);
        // Built after the level has been instantiated, since the mesh is made from what stands in
        // the scene. The assertion guards the dereference of the mesh on the next line.
        ASSERT_TRUE(surface.Build());
        const Engine::NavMesh& mesh = *surface.Mesh();

        const std::vector<Hostage*> hostages = world.GetComponentsInChildren<Hostage>();
        for (const Hostage* hostage : hostages)
            ExpectStandingOnTheMesh(
                mesh, hostage->GetObject(),
                {Brisklet::LevelGen::HostageMinDistance, Brisklet::LevelGen::HostageMaxDistance});
        ExpectEscapesReachable(mesh, number, hostages);
        // Each zombie must have a path to each hostage, not just to the nearest: three zombies and
        // two hostages make six paths. A zombie on a building's floor still has to stand on the
        // mesh; only its paths are skipped.
        for (const Zombie* zombie : world.GetComponentsInChildren<Zombie>()) {
            ExpectStandingOnTheMesh(
                mesh, zombie->GetObject(),
                {Brisklet::LevelGen::ZombieMinDistance, Brisklet::LevelGen::ZombieMaxDistance});
            // One up on a building's floor comes down with the floor instead.
            if (StandsOnAFloor(world, zombie->GetTransform().Position())) continue;
            for (const Hostage* hostage : hostages) {
                Engine::NavPath path;
                EXPECT_TRUE(mesh.CalculatePath(zombie->GetTransform().Position(),
                                               hostage->GetTransform().Position(), path))
                    << zombie->GetObject().Path() << " to " << hostage->GetObject().Path();
            }
        }
        // Clears the level before the next one is placed at the same spot; leftover geometry would
        // end up in the next mesh. The mesh and the character pointers belong to this world and
        // must not be used past this line.
        app.GetScene().DestroyImmediate(world);
    }
}

// The shipped props as the game loads them: no barrel's blast reaches a hostage
// or the player, and a shot from the player at a money bubble meets the bubble
// before anything else.
TEST_F(GeneratedLevels, KeepEveryBlastOffTheHostagesAndEveryMoneyBubbleInTheLineOfFire) {
    Engine::App app;
    Engine::Resources& resources = InstallGeneratedContent(app);
    // Where the player's shots start, at the gun above the firing position.
    const Engine::Vec3 aim = PlayerPosition + Engine::Vec3(0, 1.5f, 0);
    // Room beyond the blast for a hostage's body and the limbs it throws.
    constexpr float BlastMargin = 1;
    // Counted over all levels, so that the checks inside the loops cannot pass merely because
    // there was nothing to check.
    int explosives = 0, bubbles = 0;

    for (int number = 1; number <= GeneratedCount; ++number) {
        // A bunker level's riders are carried by the trucks, not walked.
        if (Brisklet::LevelGen::IsBunkerLevel(number)) continue;
        SCOPED_TRACE(Brisklet::Tools::LevelFileStem(number));
        Engine::Object& world = app.GetScene().CreateObject("World");
        Engine::Instantiate(
            app.GetScene(),
            *resources.RequireTemplate("Levels/" + Brisklet::Tools::LevelFileStem(number)), world);
        const std::vector<Hostage*> hostages = world.GetComponentsInChildren<Hostage>();
        for (const Explosive* explosive : world.GetComponentsInChildren<Explosive>()) {
            ++explosives;
            const Engine::Vec3 at = explosive->GetTransform().Position();
            // With a radius of 4, the explosive must be more than 5 away from the player, and
            // likewise from each hostage below.
            EXPECT_GT(glm::distance(at, PlayerPosition), explosive->Radius + BlastMargin)
                << explosive->GetObject().Path();
            for (const Hostage* hostage : hostages)
                EXPECT_GT(glm::distance(at, hostage->GetTransform().Position()),
                          explosive->Radius + BlastMargin)
                    << explosive->GetObject().Path() << " and " << hostage->GetObject().Path();
        }
        for (const MoneyBubble* bubble : world.GetComponentsInChildren<MoneyBubble>()) {
            ++bubbles;
            const auto* sphere = bubble->GetObject().GetComponent<Engine::SphereCollider>();
            ASSERT_NE(sphere, nullptr) << bubble->GetObject().Path();
            // The collider's centre is given in the bubble's own space and may be off the object's
            // origin, so it is brought into the world before aiming at it.
            const Engine::Vec3 centre = bubble->GetTransform().TransformPoint(sphere->Center());
            // The ray ends at the bubble's centre, so anything behind the bubble is out of its
            // reach, while the bubble's own surface has to be crossed on the way. Triggers are
            // ignored, so an invisible area between gun and bubble does not count as cover.
            const auto hit = Engine::PhysicsWorld::Of(app).RayCast(
                aim, centre - aim, glm::distance(aim, centre), Engine::AllLayers,
                Engine::QueryTriggers::Ignore);
            ASSERT_TRUE(hit.has_value()) << bubble->GetObject().Path();
            // Compares the objects themselves, not their kind, so a second bubble standing in
            // front counts as being in the way too.
            EXPECT_EQ(&hit->HitCollider->GetObject(), &bubble->GetObject())
                << bubble->GetObject().Path() << " is behind "
                << hit->HitCollider->GetObject().Path();
        }
        // Without this the colliders of this level would still be there to stop the rays cast in
        // the next.
        app.GetScene().DestroyImmediate(world);
    }
    EXPECT_GT(explosives, 0);
    EXPECT_GT(bubbles, 0);
}

// Whether some shipped level holds a component of type T.
template <class T>
int LevelsHolding(Engine::App& app, Engine::Resources& resources, int count) {
    // Counts levels rather than components: a level with five barrels adds one. Levels are loaded
    // one at a time and removed again, and bunker levels are included here.
    int holding = 0;
    for (int number = 1; number <= count; ++number) {
        Engine::Object& world = app.GetScene().CreateObject("World");
        Engine::Instantiate(
            app.GetScene(),
            *resources.RequireTemplate("Levels/" + Brisklet::Tools::LevelFileStem(number)), world);
        if (!world.GetComponentsInChildren<T>(true).empty()) ++holding;
        app.GetScene().DestroyImmediate(world);
    }
    return holding;
}

TEST_F(GeneratedLevels, HoldEveryPropMechanicInSomeLevels) {
    Engine::App app;
    Engine::Resources& resources = InstallGeneratedContent(app);
    // The type appears in no parameter, so it cannot be deduced and each call has to spell out the
    // call operator. Two levels are asked for, so that a mechanic does not hang on a single one.
    const auto some = [&]<class T>(const char* name) {
        EXPECT_GE(LevelsHolding<T>(app, resources, GeneratedCount), 2) << name;
    };
    // Each line loads all sixty levels again, so the sixteen of them make 960 loads; a further
    // line adds sixty. The string only labels a failure and has to be kept in step with the type
    // by hand.
    some.operator()<Explosive>("Explosive");
    some.operator()<DestructibleObject>("DestructibleObject");
    some.operator()<OilStain>("OilStain");
    some.operator()<RoadBarricade>("RoadBarricade");
    some.operator()<MoneyBubble>("MoneyBubble");
    some.operator()<BridgeRoadBulletCollision>("BridgeRoadBulletCollision");
    some.operator()<BarrelBulletCollision>("BarrelBulletCollision");
    some.operator()<OfficePropBulletCollision>("OfficePropBulletCollision");
    some.operator()<OfficeExplosivePropBulletCollision>("OfficeExplosivePropBulletCollision");
    some.operator()<OfficeCeilingPropBulletCollision>("OfficeCeilingPropBulletCollision");
    some.operator()<LimbBulletCollision>("LimbBulletCollision");
    some.operator()<WedgeBulletCollisionAction>("WedgeBulletCollisionAction");
    some.operator()<CarBulletCollision>("CarBulletCollision");
    some.operator()<CarExplosiveBulletCollision>("CarExplosiveBulletCollision");
    some.operator()<ImpactBehaviour>("ImpactBehaviour");
    some.operator()<Sea>("Sea");
}

TEST(LevelGenerator, WritesTheSameLevelsForTheSameSeed) {
    // Two separate folders, so the second run cannot lean on files the first one left behind.
    ScratchContent first, second;
    WriteLevels(first.Path(), 12, 7);
    WriteLevels(second.Path(), 12, 7);

    for (int number = 1; number <= 12; ++number) {
        const std::string file = "Levels/" + Brisklet::Tools::LevelFileStem(number) + ".json";
        EXPECT_EQ(first.Read(file), second.Read(file)) << file;
        // Ties the written file to the text made directly in memory, which lets the next test
        // compare seeds without writing any files.
        EXPECT_EQ(first.Read(file), LevelText(number, 7)) << file;
    }
}

TEST(LevelGenerator, LaysOutOtherLevelsForAnotherSeed) {
    int differing = 0;
    for (int number = 1; number <= 12; ++number)
        if (LevelText(number, 7) != LevelText(number, 8)) ++differing;

    // Every one of the twelve has to differ, so a kind of level that ignored the seed would show
    // up here as a lower count.
    EXPECT_EQ(differing, 12);
}

TEST(LevelGenerator, RemovesTheLevelsBeyondAShorterRun) {
    ScratchContent content;
    WriteLevels(content.Path(), 5, 1);

    // The shorter run goes into the same folder, where levels 4 and 5 are left over from the
    // first. It returns the bare file names in ascending order, without their folder, and level 3
    // checks that the cut is not one too early.
    const std::vector<std::string> removed = WriteLevels(content.Path(), 3, 1);

    EXPECT_EQ(removed, (std::vector<std::string>{"Level004.json", "Level005.json"}));
    EXPECT_TRUE(content.Exists("Levels/Level003.json"));
    EXPECT_FALSE(content.Exists("Levels/Level004.json"));
    EXPECT_FALSE(content.Exists("Levels/Level005.json"));
}

}  // namespace

namespace {

TEST(CrowdLevel, HoldsTwoHundredZombiesOfEveryKindAndTwentyHostagesAndIsCommittedAsWritten) {
    // The plan is checked for its numbers and the written file for its text, so a change to the
    // crowd has to be made in the generator and the committed file written anew.
    const Brisklet::LevelGen::LevelPlan plan = Brisklet::LevelGen::CrowdPlan();
    EXPECT_EQ(plan.Zombies.size(), 200u);
    EXPECT_EQ(plan.Hostages.size(), 20u);
    // A set keeps each template name once, so its size is the number of different kinds among the
    // two hundred.
    std::set<std::string> kinds;
    for (const auto& zombie : plan.Zombies) kinds.insert(zombie.Template);
    EXPECT_EQ(kinds.size(), 5u);
    ScratchContent written;
    Brisklet::LevelGen::WriteCrowdLevel(written.Path());
    EXPECT_EQ(written.Read("Levels/Stress/Crowd.json"),
              TestSupport::ReadText(std::filesystem::path(BRISKLET_SOURCE_DIR) /
                                    "content/Levels/Stress/Crowd.json"))
        << "run brisklet_levelgen to rewrite the crowd level";
}

}  // namespace

TEST(BuildingPrefabs, AreCommittedAsWrittenWithAtLeastThreeFloorsOnJointsEach) {
    ScratchContent written;
    // All designs are written in one go, then compared file by file, so the trace names the design
    // that differs.
    Brisklet::LevelGen::WriteBuildingPrefabs(written.Path());
    for (const auto& design : Brisklet::LevelGen::BuildingDesigns()) {
        SCOPED_TRACE(design.Name);
        EXPECT_GE(design.Floors, 3);
        // A building cannot ask for more broken joints than it has: with four joints, the number
        // to destroy may be four at most.
        EXPECT_GE(static_cast<int>(design.Joints.size()), design.JointCountToDestroy);
        const std::string path = std::string("Prefabs/Buildings/") + design.Name + ".json";
        EXPECT_EQ(
            written.Read(path),
            TestSupport::ReadText(std::filesystem::path(BRISKLET_SOURCE_DIR) / "content" / path))
            << "run brisklet_levelgen to rewrite the building prefabs";
    }
}

TEST(BuildingLevels, StandABuildingOnAStreetWithZombiesUpOnItsFloors) {
    int buildings = 0, demolitions = 0;
    for (int number = 1; number <= GeneratedCount; ++number) {
        // Empty for a level without a building, which is skipped. Only plans are designed here,
        // with nothing written or loaded, so the test does without the suite's shared content.
        const auto design = Brisklet::LevelGen::BuildingOfLevel(number, 1);
        if (!design) continue;
        SCOPED_TRACE(number);
        ++buildings;
        if (Brisklet::LevelGen::BuildingDesignNamed(*design).Demolition) ++demolitions;
        const auto plan = Brisklet::LevelGen::DesignBuildingLevel(number, 1, *design);
        // Anyone placed higher than 1 counts as upstairs, so a zombie at height 0 on the street
        // does not.
        const auto upstairs = std::ranges::count_if(
            plan.Zombies, [](const auto& zombie) { return zombie.Position.y > 1; });
        EXPECT_GE(upstairs, 2);
    }
    // Totals over all sixty numbers; they also keep the test from passing when no level has a
    // building and the loop skips everything.
    EXPECT_GE(buildings, 3);
    EXPECT_GE(demolitions, 1);
}
