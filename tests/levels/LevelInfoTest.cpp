/*
 * Checks how the level catalogue is looked up, written to JSON and read back, and how damaged JSON
 * is refused. The tests start from the Catalogue() sample or from a small literal, and the error
 * cases each spoil one thing in the sample's JSON before passing it to FromJson. A refusal must
 * give the file name, the path to the member and the reason, compared as a whole string.
 */
#include "game/levels/LevelInfo.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"

namespace Brisklet {
namespace {

using Json = nlohmann::json;

// Two details matter to the tests: "Levels" occurs twice, with 60 and 5, to show which entry a
// lookup takes, and there are three metas for two levels, which is valid because surplus metas are
// accepted. The metas are filled by position: hostages first, then the zombie kinds in the order
// the written format shows.
LevelInfo Catalogue() {
    LevelInfo info;
    info.LevelCount = 2;
    info.LastUpdated = std::chrono::sys_seconds(std::chrono::seconds(1700000000));
    info.LevelSets = {{"Levels", 60}, {"SkarnDrivingLevels", 12}, {"Levels", 5}};
    info.LevelMetas = {{2, 3, 0, 1, 0, 0}, {1, 4, 2, 0, 1, 3}, {0, 0, 0, 0, 0, 0}};
    return info;
}

struct SetLookup {
    std::string_view Name;
    int32_t Count;
};

// The repeated "Levels" gives 60, neither the later 5 nor the sum 65. A different case or a
// trailing space makes another name, and an unknown name gives 0 instead of an error.
TEST(LevelInfoTest, SetCountIsTheFirstExactMatchOrZero) {
    const LevelInfo info = Catalogue();
    for (const auto& [name, count] :
         {SetLookup{"Levels", 60}, SetLookup{"SkarnDrivingLevels", 12}, SetLookup{"levels", 0},
          SetLookup{"Levels ", 0}, SetLookup{"", 0}, SetLookup{"Bunker", 0}})
        EXPECT_EQ(info.GetLevelCountBySet(name), count) << '"' << name << '"';
}

TEST(LevelInfoTest, WritesTheCatalogueFormat) {
    // One set and one meta keep the expected text short. LevelCount stays 2 beside a single meta,
    // so ToJson writes what it holds without checking the two against each other. The time is
    // written as whole seconds since 1970, and members keep this order, which is not alphabetical.
    LevelInfo info = Catalogue();
    info.LevelSets.resize(1);
    info.LevelMetas.resize(1);
    EXPECT_EQ(
        info.ToJson().dump(),
        R"({"LevelCount":2,"LastUpdated":1700000000,"LevelSets":[{"Name":"Levels","Count":60}],)"
        R"("LevelMetas":[{"HostageCount":2,"ZombieBasicCount":3,"ZombieAmericanFootballCount":0,)"
        R"("ZombieBaseballCount":1,"ZombieBossCount":0,"ZombieBomberCount":0}]})");
}

TEST(LevelInfoTest, ReadsWhatItWrites) {
    const LevelInfo info = Catalogue();
    // Dumping and parsing sends the data through real text, as a file would, instead of handing
    // over the JSON value in memory.
    const LevelInfo read = LevelInfo::FromJson(Json::parse(info.ToJson().dump()), "LevelInfo.json");
    EXPECT_EQ(read, info);
    EXPECT_EQ(read.LevelMetas[1].ZombieBomberCount, 3);
}

TEST(LevelInfoTest, EmptyCatalogueIsValid) {
    const Json json =
        Json::parse(R"({"LevelCount":0,"LastUpdated":0,"LevelSets":[],"LevelMetas":[]})");
    // A default LevelInfo must therefore have zero levels, the 1970 epoch as its time and empty
    // lists.
    EXPECT_EQ(LevelInfo::FromJson(json, "LevelInfo.json"), LevelInfo{});
}

// Name becomes the suffix of the test's name, so it must be unique and made of letters, digits or
// underscores. Message is the text expected after the "LevelInfo.json: " prefix.
struct BadCatalogue {
    const char* Name;
    std::function<void(Json&)> Damage;
    std::string Message;
};

class LevelInfoErrorTest : public ::testing::TestWithParam<BadCatalogue> {};

TEST_P(LevelInfoErrorTest, NamesTheFileAndThePlace) {
    // A fresh valid catalogue for each case leaves Damage as the sole cause of the error.
    Json json = Json::parse(Catalogue().ToJson().dump());
    GetParam().Damage(json);
    try {
        (void)LevelInfo::FromJson(json, "LevelInfo.json");
        ADD_FAILURE() << "accepted";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(std::string(error.what()), "LevelInfo.json: " + GetParam().Message);
    }
}

// Indexes in the messages count from 0. Level and set counts stop at 100000, while zombie counts
// may use the full range of a 32-bit int. 3000000000 does not fit such an int, so the range must
// be checked before narrowing for the message to show the number as given. TooFewMetas raises
// LevelCount to 4 over the sample's three metas; the opposite mismatch is allowed.
INSTANTIATE_TEST_SUITE_P(
    Damage, LevelInfoErrorTest,
    ::testing::Values(
        BadCatalogue{"NotAnObject", [](Json& j) { j = Json::array(); },
                     "expected an object, got []"},
        BadCatalogue{"MissingMember", [](Json& j) { j.erase("LevelCount"); },
                     "LevelCount: missing"},
        BadCatalogue{"UnknownMember", [](Json& j) { j["LevelMetas"][1]["HostagesCount"] = 1; },
                     "LevelMetas[1].HostagesCount: unknown member"},
        BadCatalogue{"TextForCount", [](Json& j) { j["LevelMetas"][2]["HostageCount"] = "two"; },
                     R"(LevelMetas[2].HostageCount: expected an integer, got "two")"},
        BadCatalogue{"FractionForCount", [](Json& j) { j["LevelSets"][1]["Count"] = 2.5; },
                     "LevelSets[1].Count: expected an integer, got 2.5"},
        BadCatalogue{"NegativeLevelCount", [](Json& j) { j["LevelCount"] = -1; },
                     "LevelCount: expected an integer from 0 to 100000, got -1"},
        BadCatalogue{"NegativeSetCount", [](Json& j) { j["LevelSets"][0]["Count"] = -3; },
                     "LevelSets[0].Count: expected an integer from 0 to 100000, got -3"},
        BadCatalogue{"SetCountBeyondAnyGame", [](Json& j) { j["LevelSets"][0]["Count"] = 100001; },
                     "LevelSets[0].Count: expected an integer from 0 to 100000, got 100001"},
        BadCatalogue{
            "NegativeZombieCount", [](Json& j) { j["LevelMetas"][0]["ZombieBossCount"] = -1; },
            "LevelMetas[0].ZombieBossCount: expected an integer from 0 to 2147483647, got -1"},
        BadCatalogue{"HugeCount", [](Json& j) { j["LevelCount"] = 3000000000u; },
                     "LevelCount: expected an integer from 0 to 100000, got 3000000000"},
        BadCatalogue{"NameNotText", [](Json& j) { j["LevelSets"][0]["Name"] = 5; },
                     "LevelSets[0].Name: expected a string, got 5"},
        BadCatalogue{"SetsNotAList", [](Json& j) { j["LevelSets"] = Json::object(); },
                     "LevelSets: expected an array, got {}"},
        BadCatalogue{"SetNotAnObject", [](Json& j) { j["LevelSets"][1] = "Levels"; },
                     R"(LevelSets[1]: expected an object, got "Levels")"},
        BadCatalogue{"TimeNotANumber", [](Json& j) { j["LastUpdated"] = "yesterday"; },
                     R"(LastUpdated: expected an integer, got "yesterday")"},
        BadCatalogue{"TooFewMetas", [](Json& j) { j["LevelCount"] = 4; },
                     "LevelMetas: 3 entries for 4 levels"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace Brisklet
