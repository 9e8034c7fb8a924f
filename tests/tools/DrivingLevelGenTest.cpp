/*
 * Checks the driving levels as the JSON the generator makes, without loading them into the engine.
 * One test writes the whole set to a scratch folder and compares its text with the committed
 * files; the parameterized ones build one level per number in memory and search its tree of
 * children and components. The lookup helpers hand out pointers and references into that JSON, so
 * each test keeps the level in a local for as long as it uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tools/ScratchContent.h"
#include "tools/levelgen/DrivingLevel.h"

namespace {

using Json = nlohmann::ordered_json;
using Brisklet::LevelGen::DrivingLevelTemplate;

// The car's trigger reaches this far either side of the road's middle.
constexpr float CarHalfWidth = 1;

// Gives the first component of the type, pointing into the node itself, or null when there is
// none, so it also serves as a yes or no test.
const Json* Component(const Json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const Json& component : node["components"])
        if (component["type"] == type) return &component;
    return nullptr;
}

float X(const Json& node) { return node["position"][0].get<float>(); }
float Z(const Json& node) { return node["position"][2].get<float>(); }

// Throws rather than returning null, so callers may use the result unchecked and a missing child
// fails the test by name.
const Json& Child(const Json& parent, const std::string& name) {
    for (const Json& child : parent["children"])
        if (child["name"] == name) return child;
    throw std::invalid_argument("no child " + name);
}

TEST(DrivingLevels, AreCommittedAsWritten) {
    ToolsTest::ScratchContent written;
    Brisklet::LevelGen::WriteDrivingLevels(written.Path(), 1);
    for (int number = 1; number <= Brisklet::LevelGen::DrivingLevelCount; ++number) {
        // The two zeros are fixed: 5 gives Level005, so the three-digit form holds for numbers
        // below ten.
        const std::string file = std::string(Brisklet::LevelGen::DrivingSetName) + "/Level00" +
                                 std::to_string(number) + ".json";
        EXPECT_EQ(written.Read(file), ToolsTest::ReadText(ToolsTest::CommittedContent / file))
            << "run scripts/content to rewrite " << file;
    }
}

class DrivingLevel : public ::testing::TestWithParam<int> {};

TEST_P(DrivingLevel, RunsItsStagesInOrderToAFinishBeyondThem) {
    const Json level = DrivingLevelTemplate(GetParam(), 1);
    ASSERT_NE(Component(level, "CarLevel"), nullptr);
    EXPECT_EQ((*Component(level, "CarLevel"))["CarPath"], "Road");
    const Json& points = (*Component(Child(level, "Road"), "BezierPath"))["Points"];
    const float roadEnd = points.back()[2].get<float>();

    std::map<int, float> passAt;  // stage number -> where it begins
    // NaN means no finish seen yet. Were none found, both comparisons at the end would fail, since
    // any ordering with NaN is false.
    float finishAt = NAN;
    for (const Json& child : level["children"]) {
        if (const Json* stage = Component(child, "CarStage")) {
            const int number = (*stage)["StageNo"];
            // Stands for a stage without a pass area. Only stage 1 may keep it, as each later
            // stage must lie beyond the one before.
            passAt[number] = -1e9f;
            for (const Json& part : child["children"])
                if (Component(part, "CarStagePassArea")) passAt[number] = Z(part);
        }
        if (Component(child, "CarLevelWinArea")) {
            EXPECT_TRUE(std::isnan(finishAt)) << "a second finish";
            finishAt = Z(child);
        }
    }
    const int stages = static_cast<int>(passAt.size());
    EXPECT_GE(stages, 3);
    EXPECT_LE(stages, 6);
    EXPECT_EQ(stages, Brisklet::LevelGen::DrivingStageCount(GetParam()));
    float previous = -1e9f;
    for (int number = 1; number <= stages; ++number) {
        // Checked before indexing, which would insert the number. Stages 1, 2 and 4 make a count
        // of three and fail at 3.
        ASSERT_TRUE(passAt.contains(number)) << "stage " << number << " missing";
        if (number > 1) EXPECT_GT(passAt[number], previous) << "stage " << number << " has no pass area ahead";
        previous = passAt[number];
    }
    EXPECT_GT(finishAt, previous);
    EXPECT_LT(finishAt, roadEnd);
}

TEST_P(DrivingLevel, HoldsTheCarBehindBarricadesAndKeepsTheVergeOffItsWay) {
    const Json level = DrivingLevelTemplate(GetParam(), 1);
    const Json& props = Child(level, "Props");
    std::map<std::string, const Json*> byName;
    std::map<std::string, int> kinds;
    for (const Json& prop : props["children"]) {
        // Keyed by the path from the level's root, the form in which a stop area names its
        // barricade.
        byName["Props/" + prop["name"].get<std::string>()] = &prop;
        ++kinds[prop["template"].get<std::string>()];
        // Only a barricade stands across the road; the car runs into nothing else by accident.
        if (prop["template"] != "Prefabs/Props/Barricade")
            EXPECT_GT(std::abs(X(prop)), CarHalfWidth + 1) << prop["name"];
    }
    EXPECT_GE(kinds["Prefabs/Props/MoneyBubble"], 2);
    EXPECT_GE(kinds["Prefabs/Hostage"], 1);
    EXPECT_GE(kinds["Prefabs/Props/Barrel"], 1);

    int stops = 0;
    for (const Json& child : level["children"]) {
        const Json* stop = Component(child, "CarStopArea");
        if (!stop) continue;
        ++stops;
        const auto barricade = byName.find((*stop)["DeactivateOnBreak"].get<std::string>());
        ASSERT_NE(barricade, byName.end()) << child["name"] << " waits for no barricade";
        // A stop at z 40 needs its barricade beyond z 46.
        EXPECT_EQ((*barricade->second)["template"], "Prefabs/Props/Barricade");
        // The car stops short of the barricade it waits for.
        EXPECT_GT(Z(*barricade->second) - Z(child), 6) << child["name"];
    }
    EXPECT_GE(stops, 1);
}

// The range leaves out its end, hence the one added to reach the last level.
INSTANTIATE_TEST_SUITE_P(EachShipped, DrivingLevel,
                         ::testing::Range(1, Brisklet::LevelGen::DrivingLevelCount + 1));

}  // namespace
