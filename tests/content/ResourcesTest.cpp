#include <gtest/gtest.h>

#include <algorithm>

#include "ContentFixture.h"
#include "engine/core/Log.h"

using namespace Engine;
using namespace ContentTest;

namespace {

class ResourcesTest : public ContentFixture {};

std::size_t LinesWith(const Log::Capture& log, std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(
        log.Lines(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_F(ResourcesTest, CachesUntilCleared) {
    folder.Write("Prefabs/Box.json", R"({"name": "Old"})");
    folder.Write("Data/Tuning.json", R"({"speed": 1})");
    const auto first = resources.LoadTemplate("Prefabs/Box");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(resources.LoadJson("Data/Tuning")->at("speed"), 1);

    folder.Write("Prefabs/Box.json", R"({"name": "New"})");
    folder.Write("Data/Tuning.json", R"({"speed": 2})");
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Box"), first);
    EXPECT_EQ(resources.RequireJson("Data/Tuning").at("speed"), 1);

    resources.ClearCache();
    EXPECT_EQ(resources.RequireTemplate("Prefabs/Box")->Root()->Name, "New");
    EXPECT_EQ(resources.LoadJson("Data/Tuning")->at("speed"), 2);
}

// The game keeps level templates across scene changes, which clear the cache.
TEST_F(ResourcesTest, ATemplateTheGameHoldsOutlivesACacheClear) {
    folder.Write("Levels/Level001.json", R"({"name": "Level001", "children": [{"name": "Z"}]})");
    const auto kept = resources.LoadTemplate("Levels/Level001");
    ASSERT_NE(kept, nullptr);
    resources.ClearCache();
    folder.Write("Levels/Level001.json", R"({"name": "Edited"})");
    EXPECT_EQ(resources.RequireTemplate("Levels/Level001")->Root()->Name, "Edited");

    Object& level = Instantiate(scene, *kept);
    EXPECT_EQ(level.Name(), "Level001");
    EXPECT_NE(level.Find("Z"), nullptr);
}

TEST_F(ResourcesTest, MissingFilesGiveNullptrQuietlyAndRequireThrows) {
    Log::Capture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Nope"), nullptr);
    EXPECT_EQ(resources.LoadJson("Data/Nope"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THROW(
        {
            try {
                resources.RequireTemplate("Prefabs/Nope");
            } catch (const ContentError& error) {
                EXPECT_EQ(std::string(error.what()).rfind("Prefabs/Nope.json: no such file", 0), 0u)
                    << error.what();
                throw;
            }
        },
        ContentError);
    EXPECT_THROW(resources.RequireJson("Data/Nope"), ContentError);
}

TEST_F(ResourcesTest, ABadFileIsReportedOnceAndRequireGivesTheSameError) {
    folder.Write("Prefabs/Bad.json", R"({"name": "Bad", "layer": 99})");
    folder.Write("Data/Bad.json", "{");
    Log::Capture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Bad"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Bad"), nullptr);
    EXPECT_EQ(resources.LoadJson("Data/Bad"), nullptr);
    EXPECT_EQ(resources.LoadJson("Data/Bad"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Bad.json: object 'Bad': layer: expected 0 to 31, got 99"),
              1u);
    EXPECT_EQ(LinesWith(log, "Data/Bad.json: malformed JSON"), 1u);
    try {
        resources.RequireTemplate("Prefabs/Bad");
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("layer: expected 0 to 31"), std::string::npos);
    }
}

TEST_F(ResourcesTest, ANestedFailureIsReportedWhenItsOwnFileIsLoaded) {
    folder.Write("Prefabs/Inner.json", R"({"name": "Inner", "tag": 1})");
    folder.Write("Prefabs/Outer.json",
                 R"({"name": "Outer", "children": [{"template": "Prefabs/Inner"}]})");
    Log::Capture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Outer"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Inner.json"), 1u);  // inside the outer file's report
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Inner"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Inner.json"), 2u);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Inner"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Inner.json"), 2u);
}

class ResourcePathTest : public ContentFixture,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ResourcePathTest, PathsLeavingTheContentFolderAreRefused) {
    folder.Write("Inside.json", R"({"name": "Inside"})");
    const std::string path = GetParam();
    for (const auto& load : {+[](Resources&r, const std::string&p) { r.LoadTemplate(p); },
                             +[](Resources&r, const std::string&p) { r.LoadJson(p); }}) {
        try {
            load(resources, path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("resource path \"" + path + "\""),
                      std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ResourcePathTest,
                         ::testing::Values("/etc/passwd", "../Inside", "Levels/../../Inside",
                                           "Levels/..", ""));

TEST_F(ResourcesTest, TemplateRefsKeepTheirTemplateAcrossCacheClears) {
    folder.Write("Prefabs/Zombie.json", R"({"name": "Zombie"})");
    const Template& spawner = Load(
        "Prefabs/Spawner",
        R"({"name": "Spawner", "components": [{"type": "Everything", "Prefab": "Prefabs/Zombie"}]})");
    Object& live = Instantiate(scene, spawner);
    resources.ClearCache();
    const Template* prefab = live.GetComponent<Everything>()->Prefab.Get();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(Instantiate(scene, *prefab).Name(), "Zombie");
}

}  // namespace
