/*
 * Checks how templates and JSON data are loaded from a content folder, cached and reported when
 * they fail. The fixture supplies a folder to write files into, the resources that read them and a
 * scene for instances. The Load calls return null for a missing or bad file, while the Require
 * calls throw a ContentError; a path that leaves the folder makes both Load calls throw too. The
 * last tests drive nested templates past the limits on object count, object depth and file depth.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "ContentFixture.h"
#include "engine/core/Log.h"

using namespace Engine;
using namespace ContentTest;

namespace {

class ResourcesTest : public ContentFixture {};

// Counts matching lines, not occurrences, so a line that mentions the text twice counts once. The
// cast makes the signed count comparable with unsigned literals.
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
    // The file has changed on disk, yet the same pointer comes back: the cache does not watch
    // files. The Require call below reads through the same cache.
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
    // Shows that the clear took effect and the new text is loaded, while kept still refers to the
    // old template.
    EXPECT_EQ(resources.RequireTemplate("Levels/Level001")->Root()->Name, "Edited");

    // The old template must still be whole, including its child, although the cache has let go of
    // it.
    Object& level = Instantiate(scene, *kept);
    EXPECT_EQ(level.Name(), "Level001");
    EXPECT_NE(level.Find("Z"), nullptr);
}

TEST_F(ResourcesTest, MissingFilesGiveNullptrQuietlyAndRequireThrows) {
    // Capturing starts before the loads so that the emptiness check below covers them both.
    Log::Capture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Nope"), nullptr);
    EXPECT_EQ(resources.LoadJson("Data/Nope"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THROW(
        {
            try {
                resources.RequireTemplate("Prefabs/Nope");
            } catch (const ContentError& error) {
                // rfind with position 0 can match only at the start, so this tests for a prefix.
                EXPECT_EQ(std::string(error.what()).rfind("Prefabs/Nope.json: no such file", 0), 0u)
                    << error.what();
                // Rethrown so that the surrounding EXPECT_THROW still sees the exception after its
                // text has been checked.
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
    // Two loads but one line: the failure is remembered, and the second load returns null without
    // logging. RequireTemplate below still throws the original reason.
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
    // Failing as part of Outer does not count as Inner's own report, so the first direct load logs
    // again and brings the count to 2. The load after that stays quiet.
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Inner"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Inner.json"), 2u);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Inner"), nullptr);
    EXPECT_EQ(LinesWith(log, "Prefabs/Inner.json"), 2u);
}

// WithParamInterface adds the parameter to a class that already gets its test base from
// ContentFixture.
class ResourcePathTest : public ContentFixture,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(ResourcePathTest, PathsLeavingTheContentFolderAreRefused) {
    folder.Write("Inside.json", R"({"name": "Inside"})");
    const std::string path = GetParam();
    // The unary plus turns each lambda into a plain function pointer. The two lambdas have
    // different types, and the braced list needs a single one.
    for (const auto& load : {+[](Resources&r, const std::string&p) { r.LoadTemplate(p); },
                             +[](Resources&r, const std::string&p) { r.LoadJson(p); }}) {
        try {
            load(resources, path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const ContentError& error) {
            // The message must quote the path exactly as it was passed in.
            EXPECT_NE(std::string(error.what()).find("resource path \"" + path + "\""),
                      std::string::npos);
        }
    }
}

// The paths include an absolute one, one that steps up at once, and one that goes down a level and
// up two. "Levels/.." is refused as well, though it leads only back to the folder itself.
INSTANTIATE_TEST_SUITE_P(Paths, ResourcePathTest,
                         ::testing::Values("/etc/passwd", "../Inside", "Levels/../../Inside",
                                           "Levels/..", ""));

TEST_F(ResourcesTest, TemplateRefsKeepTheirTemplateAcrossCacheClears) {
    folder.Write("Prefabs/Zombie.json", R"({"name": "Zombie"})");
    const Template& spawner = Load(
        "Prefabs/Spawner",
        R"({"name": "Spawner", "components": [{"type": "Everything", "Prefab": "Prefabs/Zombie"}]})");
    Object& live = Instantiate(scene, spawner);
    // From here on only the live object is used: its Prefab field must keep the template usable by
    // itself.
    resources.ClearCache();
    const Template* prefab = live.GetComponent<Everything>()->Prefab.Get();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(Instantiate(scene, *prefab).Name(), "Zombie");
}

}  // namespace

namespace {

// Gives the error text, or "loaded" on success, which matches none of the fragments searched for
// below.
std::string RequireError(Resources& resources, std::string_view path) {
    try {
        resources.RequireTemplate(path);
    } catch (const ContentError& error) {
        return error.what();
    }
    return "loaded";
}

// Level n places ten copies of level n - 1: eight small files would make 10^8 objects.
TEST_F(ResourcesTest, NestedTemplatesThatMultiplyStopAtTheObjectLimit) {
    folder.Write("Grow/L0.json", R"({"name": "Leaf"})");
    for (int level = 1; level <= 8; ++level) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 10; ++i)
            children.push_back({{"template", fmt::format("Grow/L{}", level - 1)},
                                {"name", fmt::format("C{}", i)}});
        folder.Write(fmt::format("Grow/L{}.json", level),
                     nlohmann::json{{"name", "N"}, {"children", children}}.dump());
    }
    // Each level holds one root plus ten copies of the level below: 1, 11, 111, 1111, 11111.
    EXPECT_EQ(resources.RequireTemplate("Grow/L4")->ObjectCount(), 11111u);
    const std::string error = RequireError(resources, "Grow/L8");
    // L5 would hold 111111 objects. Its root and nine children come to 1 + 9 * 11111 = 100000,
    // which is still allowed, so the tenth child, C9, is the one that crosses the limit. The error
    // surfaces through L8 but names L5.
    EXPECT_NE(error.find("Grow/L5.json: object 'N/C9': nested template: more than 100000 objects, "
                         "nested templates included"),
              std::string::npos)
        << error;
}

TEST_F(ResourcesTest, ObjectsNestedTooDeepAreRefusedAcrossFiles) {
    // 40 objects deep in one file, placed at depth 30 of another.
    nlohmann::json chain = {{"name", "D40"}};
    // Built from the inside out, so D1 ends up as the root and D40 as the deepest object.
    for (int depth = 39; depth >= 1; --depth)
        chain = {{"name", fmt::format("D{}", depth)}, {"children", {chain}}};
    folder.Write("Deep/Tall.json", chain.dump());
    nlohmann::json holder = {{"template", "Deep/Tall"}, {"name", "Placed"}};
    // Twenty-nine holders put Placed at depth 30. The deepest object would then lie at 29 + 40 =
    // 69, past 64, although each file is within the limit by itself.
    for (int depth = 29; depth >= 1; --depth)
        holder = {{"name", fmt::format("H{}", depth)}, {"children", {holder}}};
    folder.Write("Deep/Holder.json", holder.dump());
    EXPECT_EQ(resources.RequireTemplate("Deep/Tall")->Depth(), 40u);
    const std::string error = RequireError(resources, "Deep/Holder");
    EXPECT_NE(error.find("Deep/Tall.json puts objects more than 64 deep"), std::string::npos)
        << error;

    // One file cannot nest so deep as JSON; a document made in memory can.
    nlohmann::json tower = {{"name", "T65"}};
    // Each step adds an object and its children array, so 65 objects take 65 + 64 = 129 JSON
    // levels, one more than the parser accepts. Passing the tree straight to Template::Load avoids
    // the parser and reaches the object limit.
    for (int depth = 64; depth >= 1; --depth)
        tower = {{"name", fmt::format("T{}", depth)}, {"children", {tower}}};
    const TemplateSource source{"Tower.json", Registry(), nullptr};
    try {
        Template::Load(tower, source);
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& refused) {
        EXPECT_NE(std::string(refused.what()).find("objects nested more than 64 deep"),
                  std::string::npos)
            << refused.what();
    }
}

TEST_F(ResourcesTest, AChainOfFilesNestingEachOtherStopsAtItsLimit) {
    // Writes 40 files, each of which is nothing but a reference to the next, up to F39. The
    // doubled braces are fmt's escape for literal ones.
    for (int i = 0; i < 40; ++i)
        folder.Write(
            fmt::format("Chain/F{}.json", i),
            i == 39 ? R"({"name": "End"})" : fmt::format(R"({{"template": "Chain/F{}"}})", i + 1));
    // F10 to F39 is a chain of 30 files, within the limit of 32. The name End comes up through all
    // of them because none sets its own.
    EXPECT_EQ(resources.RequireTemplate("Chain/F10")->Root()->Name, "End");
    // Makes F0 go through all 40 files again instead of meeting templates cached by the load
    // above.
    resources.ClearCache();
    EXPECT_NE(RequireError(resources, "Chain/F0").find("nested templates more than 32 files deep"),
              std::string::npos);
}

TEST_F(ResourcesTest, ANumberTooLargeForADoubleNamesTheFileAndThePlace) {
    folder.Write("Prefabs/Huge.json", "{\"name\": \"Huge\",\n \"position\": [0, 1e400, 0]}");
    Log::Capture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Huge"), nullptr);
    EXPECT_EQ(LinesWith(log,
                        "Prefabs/Huge.json: number out of range at line 2, column 18: 1e400 "
                        "does not fit a double"),
              1u);
}

}  // namespace
