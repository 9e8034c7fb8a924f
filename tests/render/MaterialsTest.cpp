/*
 * Exercises the table of materials that Materials::Of loads from Materials.json in the content
 * folder. A test that needs the file writes it into the fixture's scratch folder before that call,
 * because loading, and the error for a bad file, happen there. Good files are judged by what Find
 * returns, broken ones by a fragment of the ContentError text.
 */
#include <set>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/render/Materials.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Materials;
using MaterialsTest = RenderFixture;

TEST_F(MaterialsTest, TheContentFolderGivesColoursTransparencyAndGlow) {
    folder.Write("Materials.json", R"({
        "Zombie": {"Color": [0.4, 0.6, 0.3, 1]},
        "Rack": {"Color": [1, 1, 1, 0.4], "Transparent": true},
        "Flash": {"Color": [1, 0.9, 0.5, 1], "Glow": true},
        "Plain": {}
    })");
    Materials& materials = Materials::Of(app);

    EXPECT_EQ(materials.Find("Zombie"), (Material{{0.4f, 0.6f, 0.3f, 1}, false}));
    EXPECT_EQ(materials.Find("Rack"), (Material{{1, 1, 1, 0.4f}, true}));
    EXPECT_EQ(materials.Find("Flash"), (Material{{1, 0.9f, 0.5f, 1}, false, true}));
    // An empty object is valid: the colour falls back to 1 in all channels, and the material is
    // opaque.
    EXPECT_EQ(materials.Find("Plain"), (Material{Color(1), false}));
    // A second Of gives the same object, so references to it stay good and the file is not loaded
    // into another table.
    EXPECT_EQ(&Materials::Of(app), &materials);
}

TEST_F(MaterialsTest, AnUnknownNameDrawsAsTheDefaultWithOneWarning) {
    folder.Write("Materials.json", R"({"Default": {"Color": [0, 0, 1, 1]}})");
    Materials& materials = Materials::Of(app);
    // Started after the load, so that only lines logged by the lookups are counted.
    const Engine::Log::Capture log;

    EXPECT_EQ(materials.Find("Missing").Tint, Color(0, 0, 1, 1));
    // The repeated lookup must add no second line, which the count of one below checks.
    EXPECT_EQ(materials.Find("Missing").Tint, Color(0, 0, 1, 1));

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Missing\"")) << log.Lines()[0];
}

TEST_F(MaterialsTest, WithoutAFileEveryNameIsTheBuiltInDefault) {
    EXPECT_EQ(Materials::Of(app).Find("Default"), Materials::BuiltInDefault);
    EXPECT_EQ(Materials::Of(app).Find("Zombie"), Materials::BuiltInDefault);
}

struct BadFile {
    const char* Text;
    // Only a part of the expected message; the test searches for it inside what().
    const char* Message;
};

class BadMaterialsTest : public RenderFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadMaterialsTest, StopsTheLoadNamingTheFileAndThePlace) {
    folder.Write("Materials.json", GetParam().Text);
    try {
        Materials::Of(app);
        // Reached only if the load did not throw.
        FAIL() << "loaded";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Message), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Materials, BadMaterialsTest,
    ::testing::Values(
        BadFile{"{\n  \"Zombie\": {\"Color\": [1, 0, 0, 1]\n}", "Materials.json: malformed JSON"},
        BadFile{"{\n  \"Zombie\": {\"Color\": [1, 0, 0, 1]\n}", "line 3"},
        BadFile{R"({"Zombie": {"Color": "green"}})",
                "Materials.json: material \"Zombie\": Color: expected [r, g, b, a]"},
        BadFile{R"({"Zombie": {"Transparent": 1}})", "material \"Zombie\": Transparent: expected"},
        BadFile{R"({"Zombie": {"Colour": [1, 0, 0, 1]}})",
                "material \"Zombie\": unknown field \"Colour\""},
        BadFile{R"(["Zombie"])", "Materials.json: expected an object of materials by name"}));

}  // namespace
}  // namespace RenderTest
