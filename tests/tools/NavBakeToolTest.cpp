// The catalogue tool's navigation bakes on a small content folder: a game scene
// whose navigation surface stands off the origin, turned, and levels with and
// without navigation. What it writes, what the game then loads, and what the
// check refuses.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/nav/NavSurface.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "tests/tools/ScratchContent.h"

using ToolsTest::RunCatalogue;
using ToolsTest::ScratchContent;

namespace {

// The position and the turn matter: with the surface at the origin, a tool that forgot to apply
// its transform would still agree with the game. Cases further down find "[5, 0, 3]" and "0.4" in
// this text and replace them, so both must stay spelled this way, and the first "0.4" must remain
// the agent radius.
constexpr const char* GameScene = R"({"objects": [
    {"name": "GameManager", "components": [{"type": "GameManager", "LevelInfo": "LevelInfo", "NavigationSurface": "World"}]},
    {"name": "World", "position": [5, 0, 3], "rotation": [0, 30, 0],
     "components": [{"type": "NavSurface", "BuildOnStart": false, "AgentRadius": 0.4}]}
]})";

// A 20 m square of ground with a crate at `crateX`; navigation as given.
std::string LevelText(int number, float crateX = 2, bool navigation = true) {
    // Doubled braces come out as single ones. The number is padded to three digits, so 1 gives
    // Level001, the same as the file name the tests write it under. The bool prints as true or
    // false, which is valid JSON as it stands.
    return fmt::format(R"({{"name": "Level{:03}",
        "components": [{{"type": "Level", "IsNavigationEnabled": {}}}],
        "children": [
            {{"name": "Ground", "layer": 8, "position": [0, -0.5, 0], "scale": [20, 1, 20],
              "components": [{{"type": "BoxCollider"}}]}},
            {{"name": "Crate", "layer": 9, "position": [{}, 0.5, 0],
              "components": [{{"type": "BoxCollider"}}]}}
        ]}})",
                       number, navigation, crateX);
}

// Each test gets a fixture of its own with three levels: two that use navigation and one that does
// not. The second argument of RunCatalogue chooses between writing the bakes (false) and checking
// them (true).
class NavBakeTool : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Scenes/Game.json", GameScene);
        content.Write("Levels/Level001.json", LevelText(1));
        // The crate stands elsewhere than in level 1, so the two bakes have to differ.
        content.Write("Levels/Level002.json", LevelText(2, -3));
        content.Write("Levels/Level003.json", LevelText(3, 2, false));
    }
    // Brings the folder to the state in which the check passes, for tests that then change
    // something. A failed ASSERT leaves this helper but not the test that called it, so such a
    // test goes on and may report further failures.
    void Bake() {
        const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    }

    ScratchContent content;
};

// Writes twice and then checks. Stable bytes matter because a rerun on unchanged content should
// leave the bakes as they were.
TEST_F(NavBakeTool, BakesEachLevelThatUsesNavigationBesideItTheSameOnEveryRun) {
    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);

    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // Two, not three: level 3 has its navigation switched off.
    EXPECT_NE(outcome.Out.find("wrote 2 navigation bakes"), std::string::npos) << outcome.Out;
    ASSERT_TRUE(content.Exists("Levels/Level001.nav"));
    ASSERT_TRUE(content.Exists("Levels/Level002.nav"));
    EXPECT_FALSE(content.Exists("Levels/Level003.nav"));
    const std::string first = content.Read("Levels/Level001.nav");
    EXPECT_EQ(first.substr(0, 4), "BNAV");
    // Guards against a tool that writes the same mesh for each level, which the existence checks
    // above would not notice.
    EXPECT_NE(first, content.Read("Levels/Level002.nav"));

    Bake();
    EXPECT_EQ(content.Read("Levels/Level001.nav"), first);

    // The check run after an unchanged bake must end with 0 and count the same two levels.
    const ToolsTest::Outcome check = RunCatalogue(content.Path(), true);
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_NE(check.Out.find("the navigation bakes of 2 levels are up to date"), std::string::npos)
        << check.Out;
}

// The tool must place each level where the game does, under the surface's
// turned object, or the game's keys would not match the bakes'.
TEST_F(NavBakeTool, TheGameLoadsTheBakeOfTheLevelItStarts) {
    Bake();
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    Brisklet::RegisterGameComponents(registry);
    Brisklet::Config::Reset();
    // The save is opened before the app starts and closed after it is gone. The inner scope below
    // is there for that order: it destroys the app first.
    Brisklet::Registry::Open(content.Path() / "data" / "save.db");
    {
        Engine::App app({1, content.Path() / "data"});
        Engine::InstallContent(app, content.Path(), registry);
        app.LoadSceneNow("Game");
        // A few frames let the game manager start its level before the test looks at it.
        for (int frame = 0; frame < 5; ++frame) app.Step(1.0f / 60);

        const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
        ASSERT_TRUE(game && game->CurrentLevel);
        EXPECT_EQ(game->CurrentLevel->GetObject().Name(), "Level001");
        // This is the point of the test: a level that starts is not enough, its mesh must have
        // come from the file.
        EXPECT_TRUE(game->NavigationSurface->MeshFromBake());
    }
    Brisklet::Registry::Close();
    Brisklet::Config::Reset();
}

// One leftover belongs to a level that still exists but has navigation off, the other to a number
// with no level file. Neither holds a real bake, so the removal cannot depend on reading them.
TEST_F(NavBakeTool, RemovesBakesThatNoLevelUses) {
    Bake();
    content.Write("Levels/Level003.nav", "left from when it had navigation");
    content.Write("Levels/Level004.nav", "left from a level removed since");

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);

    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(content.Exists("Levels/Level003.nav"));
    EXPECT_FALSE(content.Exists("Levels/Level004.nav"));
    EXPECT_NE(outcome.Out.find("removed Levels/Level004.nav: no level uses it"), std::string::npos)
        << outcome.Out;
}

TEST_F(NavBakeTool, RefusesALevelWhoseNavigationDoesNotBuildAndWritesNoBake) {
    // The level is a lone wall 0.1 m thick with no ground, too thin on top for an agent of radius
    // 0.4. IsNavigationEnabled is left out, and the expected message calls it set, so leaving it
    // out means on.
    content.Write("Levels/Level002.json", R"({"name": "Level002", "components": [{"type": "Level"}],
        "children": [{"name": "Wall", "layer": 9, "scale": [0.1, 4, 8],
                      "components": [{"type": "BoxCollider"}]}]})");

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);

    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Err.find("Levels/Level002.json: IsNavigationEnabled is set but its "
                               "navigation mesh does not build"),
              std::string::npos)
        << outcome.Err;
    // Level 1 would bake well by itself, but one bad level keeps the whole run from writing.
    EXPECT_FALSE(content.Exists("Levels/Level001.nav"));
}

// Without a game scene there is no surface to take the settings and the placement from. Both modes
// treat that as nothing to do and end with 0, although the level asks for navigation.
TEST(NavBakeToolWithoutAGame, BakesNothingForContentWithoutAGameScene) {
    ScratchContent content;
    content.Write("Levels/Level001.json", LevelText(1));

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);

    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_FALSE(content.Exists("Levels/Level001.nav"));
    EXPECT_EQ(RunCatalogue(content.Path(), true).ExitCode, 0);
}

// One way to make good bakes go wrong. Change runs on a folder that has just been baked, and Name
// becomes part of the test's name, where gtest accepts only letters, digits and underscores.
struct StaleBake {
    const char* Name;
    std::function<void(ScratchContent&)> Change;
    // Every line the check must print, in order; nothing else goes to the error stream.
    std::vector<std::string> Problems;
};

// Takes the three levels from the fixture and adds the case, read through GetParam.
class NavBakeCheckFails : public NavBakeTool, public ::testing::WithParamInterface<StaleBake> {};

TEST_P(NavBakeCheckFails, NamingEachBadBakeAndTouchesNothing) {
    Bake();
    GetParam().Change(content);
    // Recorded after the change, since one case deletes this bake and another damages it. The
    // check must leave the file exactly as it found it, absent or damaged included.
    const bool bakeThere = content.Exists("Levels/Level001.nav");
    const std::string bake = bakeThere ? content.Read("Levels/Level001.nav") : "";

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), true);

    EXPECT_EQ(outcome.ExitCode, 1);
    std::vector<std::string> lines;
    // Cuts the error stream at each newline. Text after the last newline would not become a line,
    // so a message has to end in one to be counted.
    for (std::size_t start = 0, end; (end = outcome.Err.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(outcome.Err.substr(start, end - start));
    // Stops the test on a mismatch, because the loop below uses the index of a line to read
    // Problems.
    ASSERT_EQ(lines.size(), GetParam().Problems.size()) << outcome.Err;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(GetParam().Problems[i]), std::string::npos) << lines[i];
        // Each problem also has to tell the reader which command puts it right.
        EXPECT_NE(lines[i].find("run brisklet_catalogue --content"), std::string::npos);
    }
    EXPECT_EQ(content.Exists("Levels/Level001.nav"), bakeThere);
    if (bakeThere) {
        EXPECT_EQ(content.Read("Levels/Level001.nav"), bake);
    }
}

// The first three cases change what a bake is made from, the others the bake files or the need for
// them. Moving one crate makes one bake stale, while a change to the surface makes both stale.
// Level 3 is never named, as it has no bake.
INSTANTIATE_TEST_SUITE_P(
    Changes, NavBakeCheckFails,
    ::testing::Values(
        StaleBake{"ACrateMoved",
                  [](ScratchContent& c) { c.Write("Levels/Level001.json", LevelText(1, 2.5f)); },
                  {"Levels/Level001.nav: stale: baked for key "}},
        StaleBake{"TheSurfaceMoved",
                  [](ScratchContent& c) {
                      std::string scene = GameScene;
                      // 9 is the length of "[5, 0, 3]". The surface moves by 1 m in z while the
                      // level files stay the same, so the key must cover the surface's placement
                      // too.
                      scene.replace(scene.find("[5, 0, 3]"), 9, "[5, 0, 4]");
                      c.Write("Scenes/Game.json", scene);
                  },
                  {"Levels/Level001.nav: stale", "Levels/Level002.nav: stale"}},
        StaleBake{"TheAgentRadiusChanged",
                  [](ScratchContent& c) {
                      std::string scene = GameScene;
                      // Swaps the three characters of the radius; the geometry is unchanged, so
                      // this shows that the agent's settings are part of the key.
                      scene.replace(scene.find("0.4"), 3, "0.5");
                      c.Write("Scenes/Game.json", scene);
                  },
                  {"Levels/Level001.nav: stale", "Levels/Level002.nav: stale"}},
        StaleBake{
            "TheBakeIsMissing",
            [](ScratchContent& c) { std::filesystem::remove(c.Path() / "Levels/Level001.nav"); },
            {"Levels/Level001.nav: missing"}},
        StaleBake{"TheBakeIsDamaged",
                  [](ScratchContent& c) {
                      std::string bytes = c.Read("Levels/Level001.nav");
                      // Flips one bit in the middle and keeps the size, so neither the length nor
                      // the start of the file gives the damage away, and the checksum has to find
                      // it.
                      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
                      c.Write("Levels/Level001.nav", bytes);
                  },
                  {"Levels/Level001.nav: the tile does not match its checksum"}},
        StaleBake{"ABakeWithoutALevel",
                  [](ScratchContent& c) { c.Write("Levels/Level007.nav", "?"); },
                  {"Levels/Level007.nav: no level uses it"}},
        StaleBake{
            "ALevelSwitchedItsNavigationOff",
            [](ScratchContent& c) { c.Write("Levels/Level002.json", LevelText(2, -3, false)); },
            {"Levels/Level002.nav: no level uses it"}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
