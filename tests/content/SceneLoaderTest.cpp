/*
 * Tests loading scenes from JSON files that each test writes into the fixture's content folder. A
 * scene name picks its file, so loading Game reads Scenes/Game.json, and the roots built from it
 * are compared by name through RootNames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentFixture.h"

using namespace Engine;
using namespace ContentTest;

namespace {

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const Object* root : scene.Roots()) names.push_back(root->Name());
    return names;
}

// Steps until the app is in the named scene, at most `frames` frames.
bool StepUntilScene(App& app, const std::string& name, int frames) {
    for (int i = 0; i < frames && app.SceneName() != name; ++i) app.Step(1.0f / 60);
    return app.SceneName() == name;
}

class SceneLoaderTest : public ContentFixture {};

TEST_F(SceneLoaderTest, IntroLoadsTheGameOnItsFirstFrame) {
    folder.Write(
        "Scenes/Intro.json",
        R"({"objects": [{"name": "Intro", "components": [{"type": "SceneLoader", "Scene": "Game"}]}]})");
    folder.Write(
        "Scenes/Game.json",
        R"({"objects": [{"name": "GameRoot", "components": [{"type": "Probe", "Label": "game"}]}]})");
    app.LoadSceneNow("Intro");
    // LoadSceneNow builds before it returns, so Intro's root is here without a step. The change to
    // Game needs stepping.
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Intro"}));
    ASSERT_TRUE(StepUntilScene(app, "Game", 10));
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"GameRoot"}));
    // Stepping stops at the frame that changes the scene, so the new Probe has been created but
    // has not started.
    EXPECT_EQ(Hooks(), (Trail{"game:create"}));
}

TEST_F(SceneLoaderTest, EachSceneChangeReadsTheFilesAgain) {
    folder.Write("Scenes/Game.json", R"({"objects": [{"name": "Before"}]})");
    app.LoadSceneNow("Game");
    // Rewrites the same path between two loads; a kept parse would still give Before.
    folder.Write("Scenes/Game.json", R"({"objects": [{"name": "After"}]})");
    app.LoadSceneNow("Game");
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"After"}));
}

TEST_F(SceneLoaderTest, AMissingOrBadSceneThrowsOutOfTheLoad) {
    EXPECT_THROW(app.LoadSceneNow("Nowhere"), ContentError);
    folder.Write(
        "Scenes/Bad.json",
        R"({"objects": [{"name": "Bad", "components": [{"type": "SceneLoader", "Scene": 3}]}]})");
    // Scene is the number 3 here, which a scene name cannot take.
    EXPECT_THROW(app.LoadSceneNow("Bad"), ContentError);
    EXPECT_TRUE(scene.Roots().empty());
}

}  // namespace
