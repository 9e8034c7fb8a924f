/*
 * Tests of the JSON layer, from raw text to typed records. Text goes through Json::Parse, which
 * must either yield an nlohmann::json value or throw a JsonError that tells the place. FindMember
 * then looks a member up by name, the typed Read functions turn it into an optional value, and
 * RecordReader does the same for a whole struct. Most tests are tables of input text and expected
 * outcome, with the input as a scoped trace so that a failing row can be told apart. The later
 * tests cover limits: numbers too large for a double or a float, and nesting depth.
 */
#include "engine/content/JsonReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Both the object and the name are plain text; the object is parsed inside the loop. An empty
// expected means that FindMember must return a null pointer, not a member holding null.
struct FindCase {
    const char* object;
    const char* name;
    std::optional<int> expected;  // the found member's value
};

// An exact spelling wins over other spellings: with levelorder 1, LevelOrder 2 and LEVELORDER 3
// the result is 2. Without an exact one the row expects 3, the spelling that comes last in the
// text. nlohmann::json keeps object keys sorted by default, so the order of the text is gone once
// parsing is done.
TEST(JsonFindMemberTest, MatchesNamesIgnoringAsciiCase) {
    // The near misses differ from the wanted name by exactly 0x20, the distance between upper and
    // lower case: '[' is 0x5B and '{' is 0x7B, '@' is 0x40 and '`' is 0x60. A comparison that
    // merely ignored that bit would match them. The accented letter is the same trap in UTF-8, as
    // its second byte is 0x89 in one case and 0xA9 in the other.
    const std::vector<FindCase> cases = {
        {R"({"LevelOrder": 1})", "LevelOrder", 1},
        {R"({"levelorder": 1})", "LevelOrder", 1},
        {R"({"LEVELORDER": 1})", "LevelOrder", 1},
        {R"({"lEVELoRDER": 1})", "LevelOrder", 1},
        {R"({"Other": 1})", "LevelOrder", std::nullopt},
        {R"({"LevelOrderX": 1, "Level": 2})", "LevelOrder", std::nullopt},
        {R"({"levelorder": 1, "LevelOrder": 2, "LEVELORDER": 3})", "LevelOrder", 2},
        {R"({"levelorder": 1, "LEVELORDER": 3})", "LevelOrder", 3},
        {R"({"": 4})", "", 4},
        // Characters next to the letters in ASCII are not letters.
        {R"({"a[b": 1, "a@": 2})", "a{b", std::nullopt},
        {R"({"a@": 2})", "a`", std::nullopt},
        // Only ASCII letters fold.
        {R"({"\u00c9tape": 1})", "\xC3\xA9tape", std::nullopt},
        {R"(["LevelOrder"])", "LevelOrder", std::nullopt},
        {R"("LevelOrder")", "LevelOrder", std::nullopt},
        {"null", "LevelOrder", std::nullopt},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.name, c.object));
        // Held in a local so that the parsed value outlives the member pointer used below.
        const nlohmann::json object = Json::Parse(c.object);
        const nlohmann::json* member = Json::FindMember(object, c.name);
        if (!c.expected) {
            EXPECT_EQ(member, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(*member, *c.expected);
    }
}

// The reader is passed as a template argument, not as a call argument. That way the readers'
// different return types vanish into Outcome's single signature.
template <class T>
using ReadFunction = std::optional<T> (*)(const nlohmann::json&, std::string_view);

// A read of member "Count" described as text, so one table covers every reader:
// "none", "error", a string in quotes, or the value.
template <class T, ReadFunction<T> Read>
std::string Outcome(const char* object) {
    try {
        // The parsed object is a temporary that dies at the end of this statement. The optional
        // holds its own value, so it can be used afterwards.
        const std::optional<T> value = Read(Json::Parse(object), "Count");
        if (!value) return "none";
        // The quotes keep a string apart from the marker words: an empty string gives "" in
        // quotes, while an absent member gives none without them. The choice is made at compile
        // time because the concatenation would not compile for the numeric types.
        if constexpr (std::is_same_v<T, std::string>)
            return '"' + *value + '"';
        else
            return fmt::format("{}", *value);
    } catch (const Json::JsonError&) {
        // Only a JsonError counts as a refusal. An exception of another type leaves the function
        // and fails the test.
        return "error";
    }
}

// Since each outcome has the same pointer type, strings, integers, floats and booleans can share
// one table.
struct ReadCase {
    std::string (*outcome)(const char* object);
    const char* object;
    const char* expected;
};

// Each constant is one instantiation of Outcome, all of type std::string (*)(const char*).
constexpr auto kString = &Outcome<std::string, Json::ReadString>;
constexpr auto kInt = &Outcome<int32_t, Json::ReadInt>;
constexpr auto kFloat = &Outcome<float, Json::ReadFloat>;
constexpr auto kBool = &Outcome<bool, Json::ReadBool>;

// A null member reads like an absent one for each of the four types, while a wrong type is an
// error. The integer rows sit on both edges of int32_t and one step beyond. 4294967296 cut to 32
// bits would be 0 and 18446744073709551615 would be -1, so a reader that narrowed without a check
// would show up here. 2.0 is refused for an integer although its value is whole, whereas a float
// accepts the integer 7.
TEST(JsonReadTest, ReadsTypedValuesAbsenceAndMismatches) {
    const std::vector<ReadCase> cases = {
        {kString, R"({"count": "abc"})", R"("abc")"},
        {kString, R"({"COUNT": ""})", R"("")"},
        {kString, R"({"Count": null})", "none"},
        {kString, R"({})", "none"},
        {kString, R"({"Count": 5})", "error"},
        {kString, R"({"Count": ["a"]})", "error"},
        {kString, R"({"Count": {}})", "error"},
        {kString, R"({"Count": false})", "error"},

        {kInt, R"({"count": 7})", "7"},
        {kInt, R"({"Count": -7})", "-7"},
        {kInt, R"({"Count": 2147483647})", "2147483647"},
        {kInt, R"({"Count": -2147483648})", "-2147483648"},
        {kInt, R"({"Count": 2147483648})", "error"},
        {kInt, R"({"Count": -2147483649})", "error"},
        {kInt, R"({"Count": 4294967296})", "error"},
        {kInt, R"({"Count": 18446744073709551615})", "error"},
        {kInt, R"({"Count": 2.5})", "error"},
        {kInt, R"({"Count": 2.0})", "error"},
        {kInt, R"({"Count": "7"})", "error"},
        {kInt, R"({"Count": true})", "error"},
        {kInt, R"({"Count": null})", "none"},
        {kInt, R"({"Other": 7})", "none"},

        {kFloat, R"({"count": 2.5})", "2.5"},
        {kFloat, R"({"Count": 7})", "7"},
        {kFloat, R"({"Count": -3})", "-3"},
        {kFloat, R"({"Count": 1e-3})", "0.001"},
        {kFloat, R"({"Count": "2.5"})", "error"},
        {kFloat, R"({"Count": null})", "none"},

        {kBool, R"({"count": true})", "true"},
        {kBool, R"({"Count": false})", "false"},
        {kBool, R"({"Count": 1})", "error"},
        {kBool, R"({"Count": "true"})", "error"},
        {kBool, R"({"Count": null})", "none"},
        {kBool, R"({})", "none"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(c.outcome(c.object), c.expected);
    }
}

// The std::function returns void, so readers with different result types fit in one table and
// their results are dropped.
struct MismatchCase {
    std::function<void(const nlohmann::json&)> read;
    const char* object;
    std::vector<std::string> mentions;  // the member, the expected and the actual type
};

// The search is case sensitive, so the message must carry the name the caller asked for,
// LevelOrder, and not the spelling levelorder found in the text. For 2.5 read as an integer the
// message has to show the value itself, because calling it a number would not explain the refusal.
TEST(JsonReadTest, MismatchNamesTheMemberAndBothTypes) {
    const std::vector<MismatchCase> cases = {
        {[](const nlohmann::json& o) { Json::ReadString(o, "LevelOrder"); },
         R"({"levelorder": 12})",
         {"LevelOrder", "string", "number"}},
        {[](const nlohmann::json& o) { Json::ReadInt(o, "BonusStart"); },
         R"({"BonusStart": "10"})",
         {"BonusStart", "integer", "string"}},
        {[](const nlohmann::json& o) { Json::ReadInt(o, "BonusStart"); },
         R"({"BonusStart": 2.5})",
         {"BonusStart", "integer", "2.5"}},
        {[](const nlohmann::json& o) { Json::ReadFloat(o, "Speed"); },
         R"({"speed": [1]})",
         {"Speed", "number", "array"}},
        {[](const nlohmann::json& o) { Json::ReadBool(o, "Tutorial"); },
         R"({"tutorial": {"on": true}})",
         {"Tutorial", "boolean", "object"}},
    };
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.object);
        try {
            c.read(Json::Parse(c.object));
            // Reached only when neither the parse nor the read threw.
            ADD_FAILURE() << "no JsonError";
        } catch (const Json::JsonError& error) {
            // EXPECT lets the loop go on, so one run reports each word that the message lacks.
            for (const std::string& mention : c.mentions)
                EXPECT_NE(std::string(error.what()).find(mention), std::string::npos)
                    << error.what() << " lacks " << mention;
        }
    }
}

// Covers empty text, input that ends too early, single quotes, a cut-off literal and extra text
// after a complete value. Only the word "column" is required, so the rest of the wording may
// change freely.
TEST(JsonParseTest, MalformedTextThrowsWithItsPosition) {
    for (const char* text : {"", "{", R"({"a": })", "[1, 2", "{'a': 1}", "nul", R"({"a": 1} x)"}) {
        SCOPED_TRACE(text);
        try {
            Json::Parse(text);
            ADD_FAILURE() << "no JsonError";
        } catch (const Json::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find("column"), std::string::npos) << error.what();
        }
    }
}

TEST(JsonParseTest, ANulByteAnywhereIsRefusedWithItsPlace) {
    using namespace std::string_view_literals;
    for (const auto& [text, place] : {std::pair{"{\"a\": 1}\0{\"b\": 2}"sv, "line 1, column 9"},
                                      std::pair{"{\"a\":\n \"x\0\"}"sv, "line 2, column 4"},
                                      std::pair{"\0"sv, "line 1, column 1"}}) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << "no JsonError at " << place;
        } catch (const Json::JsonError& error) {
            // Compared as a whole, so both the wording and the place are fixed here.
            EXPECT_EQ(std::string(error.what()), std::string("a NUL byte at ") + place);
        }
    }
}

// The fields are optional so that an absent member differs from a present one holding 0, false or
// an empty string.
struct LevelConfig {
    std::optional<std::string> LevelOrder;
    std::optional<int32_t> BonusStart;
    std::optional<float> Speed;
    std::optional<bool> Tutorial;
    std::optional<std::string> Theme;
};

// One constant reader serves the tests below. Each Field call ties a member name to the struct
// field that receives it, and the field's type decides which kind of value is accepted.
const Json::RecordReader<LevelConfig> kLevelConfigReader =
    Json::RecordReader<LevelConfig>()
        .Field("LevelOrder", &LevelConfig::LevelOrder)
        .Field("BonusStart", &LevelConfig::BonusStart)
        .Field("Speed", &LevelConfig::Speed)
        .Field("Tutorial", &LevelConfig::Tutorial)
        .Field("Theme", &LevelConfig::Theme);

// The input mixes spellings and adds two special members: a null theme, which must leave its field
// empty, and an unknown member, which must be ignored rather than refused.
TEST(JsonRecordReaderTest, FillsFieldsFromMembersOfAnyCase) {
    const LevelConfig config = kLevelConfigReader.Read(Json::Parse(
        R"({"levelorder": "1,2", "BONUSSTART": 10, "speed": 1.5, "Tutorial": true,
            "theme": null, "unknown": [1]})"));
    EXPECT_EQ(config.LevelOrder, "1,2");
    EXPECT_EQ(config.BonusStart, 10);
    EXPECT_EQ(config.Speed, 1.5f);
    EXPECT_EQ(config.Tutorial, true);
    EXPECT_EQ(config.Theme, std::nullopt);
}

TEST(JsonRecordReaderTest, LeavesAbsentFieldsEmpty) {
    const LevelConfig config = kLevelConfigReader.Read(Json::Parse(R"({"BonusStart": 3})"));
    EXPECT_EQ(config.BonusStart, 3);
    EXPECT_EQ(config.LevelOrder, std::nullopt);
    EXPECT_EQ(config.Speed, std::nullopt);
    EXPECT_EQ(config.Tutorial, std::nullopt);
}

// The text spells the member bonusstart, yet the message must contain BonusStart, the name given
// to Field.
TEST(JsonRecordReaderTest, MismatchThrowsNamingTheField) {
    try {
        kLevelConfigReader.Read(Json::Parse(R"({"levelorder": "1", "bonusstart": "ten"})"));
        ADD_FAILURE() << "no JsonError";
    } catch (const Json::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("BonusStart"), std::string::npos) << error.what();
    }
}

// A null document is treated unlike a null member: it throws instead of giving a record with empty
// fields.
TEST(JsonRecordReaderTest, NonObjectThrows) {
    for (const char* text : {"[1]", "null", R"("LevelOrder")", "3"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(kLevelConfigReader.Read(Json::Parse(text)), Json::JsonError);
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Gives the error message, or the word "parsed" on success, so a missing error shows up as
// readable text in the failed comparison.
std::string ParseError(const std::string& text) {
    try {
        Json::Parse(text);
    } catch (const Json::JsonError& error) {
        return error.what();
    }
    return "parsed";
}

// The place is that of the number's first character, including its minus sign. In the last case
// the bracket is column 1, the 22 characters of the first number are columns 2 to 23, then come a
// comma and a space, so 1e309 starts at column 26. The number before it is the largest double and
// must pass.
TEST(JsonParseTest, NumbersBeyondADoubleAreRefusedWithTheirPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1e400", "number out of range at line 1, column 1: 1e400 does not fit a double"},
        {"{\"a\": [1,\n  -2.5e999]}", "at line 2, column 3: -2.5e999 does not fit"},
        {"[1.7976931348623157e308, 1e309]", "at line 1, column 26: 1e309"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_NE(ParseError(text).find(message), std::string::npos) << ParseError(text);
    }
    // Too small is not an error: 1e-400 underflows to zero and is accepted.
    EXPECT_EQ(Json::Parse("[1.7976931348623157e308, 1e-400]")[1], 0.0);
}

TEST(JsonParseTest, NestingIsLimitedAndCountedOutsideStringsOnly) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    EXPECT_NO_THROW(Json::Parse(nested(Json::MaxNesting)));
    EXPECT_NE(ParseError(nested(Json::MaxNesting + 1))
                  .find("nesting too deep at line 1, column 129: more than 128 levels"),
              std::string::npos);
    // 200 KB of brackets would take the stack of whatever walks the tree.
    EXPECT_NE(ParseError("{\"a\":\n" + nested(100000)).find("at line 2, column 128"),
              std::string::npos);
    // Brackets inside a string must not count as nesting. The escaped quote in the middle checks
    // that the count does not take it for the end of the string, which would turn the second 300
    // brackets into nesting. The parsed text has 300 + 1 + 300 = 601 characters.
    const std::string brackets(300, '[');
    const nlohmann::json quoted =
        Json::Parse("{\"text\": \"" + brackets + "\\\"" + brackets + "\"}");
    EXPECT_EQ(quoted["text"].get<std::string>().size(), 601u);
}

// 3.4e38 lies just under the largest float. 1e39 and -1e300 fit a double, so Parse accepts them
// and the refusal has to come from ReadFloat.
TEST(JsonReaderTest, ReadFloatRefusesNumbersBeyondAFloat) {
    EXPECT_FLOAT_EQ(*Json::ReadFloat(Json::Parse(R"({"f": 3.4e38})"), "f"), 3.4e38f);
    EXPECT_THROW(Json::ReadFloat(Json::Parse(R"({"f": 1e39})"), "f"), Json::JsonError);
    EXPECT_THROW(Json::ReadFloat(Json::Parse(R"({"f": -1e300})"), "f"), Json::JsonError);
}

}  // namespace
}  // namespace Engine
