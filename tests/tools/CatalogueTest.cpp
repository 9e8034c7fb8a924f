// The catalogue tool on small content folders: what it counts, what it refuses,
// and that the committed catalogue matches the committed levels.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/levels/LevelInfo.h"
#include "tests/tools/ScratchContent.h"

using Brisklet::LevelInfo;
using Brisklet::LevelMeta;
using Brisklet::LevelSet;
using ToolsTest::RunCatalogue;
using ToolsTest::ScratchContent;

namespace {

// Runs the catalogue tool on throwaway content folders and judges it by its exit code, its error
// lines and the LevelInfo.json it leaves. A test writes level templates, then calls RunCatalogue
// with false to write the catalogue or with true to compare an existing one. Tests of a fresh or
// stale catalogue therefore need a successful writing run before the checking run. Two
// parameterised suites cover refused content and stale catalogues, each feeding its table of cases
// through one test body. The last test turns the check on the committed content itself.
constexpr const char* ValidLevel =
    R"({"name": "Level", "components": [{"type": "Level"}],
        "children": [{"name": "H1", "components": [{"type": "Hostage"}]},
                     {"name": "Z1", "components": [{"type": "Zombie"}]}]})";

// Takes only text that ends in a newline: "a\nb\n" gives two lines, "a\nb" gives just "a", and
// empty text gives none. Tests that count problems therefore also require the tool to finish each
// message with a newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The JSON parser throws on malformed text, so callers first assert that a writing run succeeded.
// Going through LevelInfo::FromJson also shows that what the tool writes can be read back.
LevelInfo ReadCatalogue(const ScratchContent& content) {
    return LevelInfo::FromJson(nlohmann::json::parse(content.Read("LevelInfo.json")),
                               "LevelInfo.json");
}

// One folder of content the tool must refuse. Name becomes the last part of the test's name, so it
// must be unique in the table and hold only letters, digits or underscores.
struct BadContentCase {
    const char* Name;
    // Each pair is a path relative to the content folder, then the file's whole text.
    std::vector<std::pair<std::string, std::string>> Files;
    // One problem line each, in any order.
    std::vector<std::string> Problems;
};

class CatalogueRefuses : public ::testing::TestWithParam<BadContentCase> {};

// The line count and the searches work together: the count catches a problem nobody expected, and
// the searches accept the expected ones in whatever order they are printed.
TEST_P(CatalogueRefuses, WithOneLineNamingTheFileForEachProblemAndWritesNothing) {
    ScratchContent content;
    for (const auto& [file, text] : GetParam().Files) content.Write(file, text);

    // Both modes run on the same folder, which works because the writing run must leave no
    // catalogue behind. The checking run then has no catalogue either, yet the line count must not
    // change, so bad content has to be reported without an extra line about the missing catalogue.
    for (bool check : {false, true}) {
        const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), check);
        EXPECT_EQ(outcome.ExitCode, 1);
        const std::vector<std::string> lines = Lines(outcome.Err);
        EXPECT_EQ(lines.size(), GetParam().Problems.size()) << outcome.Err;
        // A problem matches as part of a line, so a case can give just the start of a message.
        // "Levels/Level001.json" alone accepts whatever wording follows the file name.
        for (const std::string& problem : GetParam().Problems)
            EXPECT_TRUE(std::ranges::any_of(
                lines,
                [&](const std::string& line) { return line.find(problem) != std::string::npos; }))
                << "expected a line with: " << problem << "\ngot:\n"
                << outcome.Err;
        EXPECT_FALSE(content.Exists("LevelInfo.json"));
    }
}

// Levels 1 and 3 without 2 must give one line, for the missing Level002.json. Level01.json has the
// same number as Level001.json and is reported for its name. AMissingBlock and NotJson pin only
// the file name and leave the wording open. ProblemsInTwoSets shows that the tool goes on after
// its first problem: Bonus lacks level 1 while Levels has a template without a Level component,
// and both lines must come from one run.
INSTANTIATE_TEST_SUITE_P(
    Content, CatalogueRefuses,
    ::testing::Values(
        BadContentCase{"AGapInTheNumbers",
                       {{"Levels/Level001.json", ValidLevel}, {"Levels/Level003.json", ValidLevel}},
                       {"Levels/Level002.json: missing"}},
        BadContentCase{"ANumberPaddedOtherwise",
                       {{"Levels/Level001.json", ValidLevel}, {"Levels/Level01.json", ValidLevel}},
                       {"Levels/Level01.json: level 1 must be named Level001.json"}},
        BadContentCase{"LevelZero",
                       {{"Levels/Level000.json", ValidLevel}, {"Levels/Level001.json", ValidLevel}},
                       {"Levels/Level000.json: level numbers start at 1"}},
        BadContentCase{"ATemplateWithoutLevel",
                       {{"Levels/Level001.json", R"({"name": "Level001"})"}},
                       {"Levels/Level001.json: the root object 'Level001' has 0 Level components"}},
        BadContentCase{
            "ATemplateWithTwoLevels",
            {{"Levels/Level001.json",
              R"({"name": "Level001", "components": [{"type": "Level"}, {"type": "Level"}]})"}},
            {"Levels/Level001.json: the root object 'Level001' has 2 Level components"}},
        BadContentCase{
            "AWrongFieldValue",
            {{"Levels/Level001.json",
              R"({"name": "Level001", "components": [{"type": "Level"}],
                             "children": [{"name": "Z1", "components": [{"type": "Zombie", "MaxHealth": "lots"}]}]})"}},
            {"Levels/Level001.json: object 'Level001/Z1': component Zombie: field MaxHealth"}},
        BadContentCase{"AMissingBlock",
                       {{"Levels/Level001.json",
                         R"({"name": "Level001", "components": [{"type": "Level"}],
                             "children": [{"template": "Prefabs/Nowhere"}]})"}},
                       {"Levels/Level001.json"}},
        BadContentCase{
            "NotJson", {{"Levels/Level001.json", "{\"name\": "}}, {"Levels/Level001.json"}},
        BadContentCase{"ProblemsInTwoSets",
                       {{"Bonus/Level002.json", ValidLevel},
                        {"Levels/Level001.json", R"({"name": "Level001"})"}},
                       {"Bonus/Level001.json: missing", "Levels/Level001.json: the root object"}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Level001 must come out with 2 basic zombies, because Z1 names no ZombieType and counts as Basic
// beside Z2. The two Batter references make 2 baseball zombies. Asleep is inactive itself and Z
// sits under the inactive Hidden, so neither the boss nor the bomber counts. Level002 has its two
// hostages one level deeper, which shows that the count goes down through child objects.
TEST(Catalogue, CountsTheActiveCharactersOfEachRegularLevelByKind) {
    ScratchContent content;
    // The zombie's kind is stated only in this prefab, so the baseball count is right only if the
    // tool resolves template references before counting.
    content.Write(
        "Prefabs/Batter.json",
        R"({"name": "Batter", "components": [{"type": "Zombie", "ZombieType": "Baseball"}]})");
    content.Write("Levels/Level001.json", R"({
        "name": "Level001", "components": [{"type": "Level"}],
        "children": [
            {"name": "H1", "components": [{"type": "Hostage"}]},
            {"name": "Z1", "components": [{"type": "Zombie"}]},
            {"name": "Z2", "components": [{"type": "Zombie", "ZombieType": "Basic"}]},
            {"template": "Prefabs/Batter", "name": "B1"},
            {"template": "Prefabs/Batter", "name": "B2"},
            {"name": "Asleep", "active": false, "components": [{"type": "Zombie", "ZombieType": "Boss"}]},
            {"name": "Hidden", "active": false,
             "children": [{"name": "Z", "components": [{"type": "Zombie", "ZombieType": "Bomber"}]}]}
        ]})");
    content.Write("Levels/Level002.json", R"({
        "name": "Level002", "components": [{"type": "Level"}],
        "children": [
            {"name": "Hostages", "children": [{"name": "H1", "components": [{"type": "Hostage"}]},
                                              {"name": "H2", "components": [{"type": "Hostage"}]}]},
            {"name": "Z1", "components": [{"type": "Zombie", "ZombieType": "Football"}]},
            {"name": "Z2", "components": [{"type": "Zombie", "ZombieType": "Boss"}]},
            {"name": "Z3", "components": [{"type": "Zombie", "ZombieType": "Bomber"}]}
        ]})");
    // Neither of these may add to LevelCount: the text file is no level at all, and Bonus is a set
    // of its own that shows up in LevelSets but not in LevelCount or LevelMetas.
    content.Write("Levels/Notes.txt", "not a level");
    content.Write("Bonus/Level001.json", ValidLevel);
    // Rounded down so that a stamp kept in whole seconds still passes. With a start at 10.7 s, a
    // stamp of 10 s would otherwise seem to be earlier than the run.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), false);

    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const LevelInfo info = ReadCatalogue(content);
    EXPECT_EQ(info.LevelCount, 2);
    // Vectors compare element by element, so this also fixes the order of the sets: Bonus comes
    // before Levels although it was written last.
    EXPECT_EQ(info.LevelSets, (std::vector<LevelSet>{{"Bonus", 1}, {"Levels", 2}}));
    EXPECT_EQ(info.LevelMetas,
              (std::vector<LevelMeta>{
                  {.HostageCount = 1, .ZombieBasicCount = 2, .ZombieBaseballCount = 2},
                  {.HostageCount = 2,
                   .ZombieAmericanFootballCount = 1,
                   .ZombieBossCount = 1,
                   .ZombieBomberCount = 1}}));
    EXPECT_GE(info.LastUpdated, before);
    EXPECT_LE(info.LastUpdated, std::chrono::system_clock::now());
}

TEST(Catalogue, WritesTheMembersInOrderWithFourSpaceIndent) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);

    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);

    const std::string text = content.Read("LevelInfo.json");
    // ordered_json keeps the members as they stand in the file. Plain nlohmann::json sorts its
    // keys, which would put LastUpdated first whatever the tool wrote.
    const nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [name, value] : catalogue.items()) members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"LevelCount", "LastUpdated", "LevelSets", "LevelMetas"}));
    // The 20 characters are the brace, the newline, four spaces, the quoted 12-character name, the
    // colon and a space. Another indent width or line ending fails here even though the JSON would
    // parse the same.
    EXPECT_EQ(text.substr(0, 20), "{\n    \"LevelCount\": ");
}

// Content without any level is no error: the tool succeeds and writes a catalogue of zeros and
// empty lists. A prefab folder on its own must not turn up as a set.
TEST(Catalogue, WithoutLevelSetsCountsNoLevels) {
    ScratchContent content;
    content.Write("Prefabs/Crate.json", R"({"name": "Crate"})");

    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);

    const LevelInfo info = ReadCatalogue(content);
    EXPECT_EQ(info.LevelCount, 0);
    EXPECT_TRUE(info.LevelSets.empty());
    EXPECT_TRUE(info.LevelMetas.empty());
}

TEST(CatalogueCheck, PassesForAFreshCatalogueWithoutTouchingIt) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);
    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);
    // The text is kept rather than the parsed values, so the comparison below also notices a
    // change of LastUpdated or of layout.
    const std::string written = content.Read("LevelInfo.json");

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), true);

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(outcome.Err, "");
    EXPECT_EQ(content.Read("LevelInfo.json"), written);
}

// Stress levels live below a set's folder and are played by path, never counted.
TEST(CatalogueCheck, IgnoresTheStressLevelsBesideTheSets) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);
    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);
    // Added after the catalogue was written, so the check would find a difference if it counted
    // them. Level002.json even has the name the next regular level would have, which leaves its
    // folder as the one thing that keeps it out.
    content.Write("Levels/Stress/Crowd.json", ValidLevel);
    content.Write("Levels/Stress/Level002.json", ValidLevel);

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), true);

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const LevelInfo info = ReadCatalogue(content);
    EXPECT_EQ(info.LevelCount, 1);
    // An assertion rather than an expectation, because the next line indexes the first set.
    ASSERT_EQ(info.LevelSets.size(), 1u);
    EXPECT_EQ(info.LevelSets[0].Name, "Levels");
}

TEST(CatalogueCheck, IgnoresWhenTheCatalogueWasWritten) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);
    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);
    // Parsing in order and dumping with an indent of 4 keeps the member order and the indent the
    // tool writes, which leaves the stamp as the one value changed on purpose.
    nlohmann::ordered_json catalogue =
        nlohmann::ordered_json::parse(content.Read("LevelInfo.json"));
    catalogue["LastUpdated"] = 12345;
    content.Write("LevelInfo.json", catalogue.dump(4));

    EXPECT_EQ(RunCatalogue(content.Path(), true).ExitCode, 0);
}

// One change to a folder that has two valid levels and a fresh catalogue, with the message the
// check must then give. Change is the complete new text of File, not an addition to it.
struct StaleCase {
    const char* Name;
    const char* Change;  // a second template for Levels/Level002.json, or a catalogue
    const char* File;
    const char* Message;
};

class CatalogueCheckFails : public ::testing::TestWithParam<StaleCase> {};

// The order matters: the catalogue is written for two levels, then the change is made, then the
// check runs. Writing the catalogue after the change would bring it up to date and leave nothing
// to report.
TEST_P(CatalogueCheckFails, SayingWhatDiffersAndLeavesTheFileAlone) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);
    content.Write("Levels/Level002.json", ValidLevel);
    ASSERT_EQ(RunCatalogue(content.Path(), false).ExitCode, 0);
    content.Write(GetParam().File, GetParam().Change);
    // Read after the change, because in TheCatalogueIsBroken the change is the catalogue itself.
    // The check must leave even that broken text as it found it.
    const std::string catalogue =
        content.Exists("LevelInfo.json") ? content.Read("LevelInfo.json") : "";

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), true);

    EXPECT_EQ(outcome.ExitCode, 1);
    // Exactly one line, although one change can make several members stale. A third level alters
    // LevelCount, LevelSets and LevelMetas, and only the LevelCount message is expected.
    ASSERT_EQ(Lines(outcome.Err).size(), 1u) << outcome.Err;
    EXPECT_NE(outcome.Err.find(GetParam().Message), std::string::npos) << outcome.Err;
    EXPECT_EQ(content.Read("LevelInfo.json"), catalogue);
}

// The cases differ in which member gives the stale catalogue away. Rewriting Level002 keeps the
// number of levels, so the difference lies in LevelMetas[1], the index being one less than the
// level number. A third regular level changes LevelCount from 2 to 3. A Bonus level leaves
// LevelCount at 2, so LevelSets has to reveal it. The broken catalogue has text where an integer
// belongs and must be reported by field.
INSTANTIATE_TEST_SUITE_P(
    Content, CatalogueCheckFails,
    ::testing::Values(
        StaleCase{"AZombieWasAdded", R"({"name": "Level002", "components": [{"type": "Level"}],
                  "children": [{"name": "Z1", "components": [{"type": "Zombie"}]},
                               {"name": "Z2", "components": [{"type": "Zombie", "ZombieType": "Bomber"}]}]})",
                  "Levels/Level002.json",
                  "LevelInfo.json: out of date: LevelMetas[1] (Level002.json)"},
        StaleCase{"ALevelWasAdded", ValidLevel, "Levels/Level003.json",
                  "LevelInfo.json: out of date: LevelCount is 2, the templates make 3"},
        StaleCase{"ASetWasAdded", ValidLevel, "Bonus/Level001.json",
                  "LevelInfo.json: out of date: LevelSets"},
        StaleCase{"TheCatalogueIsBroken",
                  R"({"LevelCount": "two", "LastUpdated": 0, "LevelSets": [], "LevelMetas": []})",
                  "LevelInfo.json", "LevelInfo.json: LevelCount: expected an integer"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A missing catalogue is a failure of the check, not an invitation to create one.
TEST(CatalogueCheck, FailsWhenThereIsNoCatalogueAndWritesNone) {
    ScratchContent content;
    content.Write("Levels/Level001.json", ValidLevel);

    const ToolsTest::Outcome outcome = RunCatalogue(content.Path(), true);

    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Err.find("LevelInfo.json: missing"), std::string::npos) << outcome.Err;
    EXPECT_FALSE(content.Exists("LevelInfo.json"));
}

// Fails when a level template was changed without rerunning the catalogue tool.
TEST(CommittedContent, MatchesItsCatalogue) {
    // Runs in checking mode on the source tree itself, so the test compares and leaves rewriting
    // the catalogue to a run of the tool.
    const ToolsTest::Outcome outcome = RunCatalogue(ToolsTest::CommittedContent, true);

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
}

}  // namespace
