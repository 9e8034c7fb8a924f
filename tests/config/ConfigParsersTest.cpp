/*
 * Runs the text parsers for configuration values over tables of inputs, checking both the result
 * and the exact lines logged. The level parser expands ranges and the rate-us parser takes single
 * numbers only, and both give no value for malformed text. The number and whitespace helpers are
 * tested directly, since the list parsers' tolerance for spaces and strictness about digits depend
 * on that kind of handling.
 */
#include "game/config/ConfigParsers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameTypes.h"

namespace Brisklet {
namespace {

using Numbers = std::optional<std::vector<int32_t>>;

// An Expected of nullopt means the whole text was refused, which differs from an empty list: a
// range wholly outside the level numbers is valid text that yields no levels.
struct ParseCase {
    std::optional<std::string> Text;
    Numbers Expected;
    std::vector<std::string> Log;  // every line the parse logs
};

TEST(ConfigParsersTest, ParseLevelExpandsRangesKeepsFirstMentionsAndLogsBadItems) {
    // Ranges may run downwards, and a number already in the list is skipped: 1-3,5,4-2 gives 1, 2,
    // 3, 5, then 4, as 3 and 2 are present. A range is clipped with a log line, so 2-0 gives 2, 1,
    // while one malformed item discards the whole list. A hyphen is always a range separator here,
    // so -3 is a range whose first number is missing.
    const std::vector<ParseCase> cases = {
        {"1-3,5,4-2", std::vector<int32_t>{1, 2, 3, 5, 4}, {}},
        {"10 - 12 , 7", std::vector<int32_t>{10, 11, 12, 7}, {}},
        {"\t5\n", std::vector<int32_t>{5}, {}},
        {"3-3,2,2", std::vector<int32_t>{3, 2}, {}},
        {"+4", std::vector<int32_t>{4}, {}},
        {"99999-100000", std::vector<int32_t>{99999, 100000}, {}},
        {"2147483646-2147483647",
         std::vector<int32_t>{},
         {"Config ParseLevel range 2147483646-2147483647 keeps only level numbers 1 to 100000 "
          "with data: 2147483646-2147483647"}},
        {"3,100001-99999",
         std::vector<int32_t>{3, 100000, 99999},
         {"Config ParseLevel range 100001-99999 keeps only level numbers 1 to 100000 with data: "
          "3,100001-99999"}},
        {"2-0",
         std::vector<int32_t>{2, 1},
         {"Config ParseLevel range 2-0 keeps only level numbers 1 to 100000 with data: 2-0"}},
        {"1\u00a0-\u20033,\u30004", std::vector<int32_t>{1, 2, 3, 4}, {}},
        {"1,,2", std::nullopt, {"Config ParseLevel SingleNumber Parse Error with data: 1,,2"}},
        {"1,2,", std::nullopt, {"Config ParseLevel SingleNumber Parse Error with data: 1,2,"}},
        {"", std::nullopt, {"Config ParseLevel SingleNumber Parse Error with data: "}},
        {"1,x", std::nullopt, {"Config ParseLevel SingleNumber Parse Error with data: 1,x"}},
        {"2147483648",
         std::nullopt,
         {"Config ParseLevel SingleNumber Parse Error with data: 2147483648"}},
        {"1,-3",
         std::nullopt,
         {"Config ParseLevel MultiNumber FirstNumber Parse Error with data: 1,-3"}},
        {"1-2-3", std::nullopt, {"Config ParseLevel MultiNumber Length Error with data: 1-2-3"}},
        {"4-",
         std::nullopt,
         {"Config ParseLevel MultiNumber SecondNumber Parse Error with data: 4-"}},
        {"4-y",
         std::nullopt,
         {"Config ParseLevel MultiNumber SecondNumber Parse Error with data: 4-y"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(*c.Text);
        // A new capture per case keeps the lines of earlier cases out of the comparison.
        Engine::Log::Capture log;
        EXPECT_EQ(ParseLevel(c.Text), c.Expected);
        EXPECT_EQ(log.Lines(), c.Log);
    }
}

TEST(ConfigParsersTest, ParseLevelOfAMissingTextLogsTheExceptionAndGivesAnEmptyList) {
    Engine::Log::Capture log;
    // A missing text gives an empty list, while malformed text gives nullopt.
    EXPECT_EQ(ParseLevel(std::nullopt), std::vector<int32_t>{});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("Config Parse level exception: ")) << log.Lines()[0];
    EXPECT_TRUE(log.Lines()[0].ends_with(" --- data: ")) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("no LevelOrder"), std::string::npos) << log.Lines()[0];
}

TEST(ConfigParsersTest, TheWidestRangeStaysWithinTheLevelNumbersThatCanExist) {
    Engine::Log::Capture log;
    // Unclipped, each range would hold over two billion numbers. The first gives 1 to 100000 in
    // rising order and the second adds only duplicates, so the last element stays the maximum, and
    // each clipped range logs one line.
    const auto levels = ParseLevel("1-2147483647,2147483647-1");
    ASSERT_TRUE(levels.has_value());
    EXPECT_EQ(levels->size(), static_cast<std::size_t>(MaxLevelNumber));
    EXPECT_EQ(levels->back(), MaxLevelNumber);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ConfigParsersTest, ParseRateusLevelsSortsDistinctNumbersAndRefusesRanges) {
    // With no ranges, a hyphen is a sign, so -1 is a valid number here although the level parser
    // refuses -3. Duplicates go and the rest is sorted: 7, 3, 3, 15 becomes 3, 7, 15.
    const std::vector<ParseCase> cases = {
        {"7, 3, 3, 15", std::vector<int32_t>{3, 7, 15}, {}},
        {"4", std::vector<int32_t>{4}, {}},
        {"-1,+2", std::vector<int32_t>{-1, 2}, {}},
        {"3-5", std::nullopt, {"Config ParseRateusLevels SingleNumber Parse Error with data: 3-5"}},
        {"2,,4",
         std::nullopt,
         {"Config ParseRateusLevels SingleNumber Parse Error with data: 2,,4"}},
        {"", std::nullopt, {"Config ParseRateusLevels SingleNumber Parse Error with data: "}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(*c.Text);
        Engine::Log::Capture log;
        EXPECT_EQ(ParseRateusLevels(*c.Text), c.Expected);
        EXPECT_EQ(log.Lines(), c.Log);
    }
}

TEST(ConfigParsersTest, TryParseNumberAcceptsOnlyWhole32BitIntegers) {
    // The whole text must be one number with at most one sign. A leading space is refused too, so
    // callers have to strip whitespace first. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit in a 32-bit int before it is negated.
    const std::vector<std::pair<const char*, std::optional<int32_t>>> cases = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryParseNumber(text), expected);
    }
}

TEST(ConfigParsersTest, RemoveWhitespaceDropsEveryWhitespaceCharacter) {
    EXPECT_EQ(RemoveWhitespace(" 1 \t2\r\n3\v\f "), "123");
    EXPECT_EQ(RemoveWhitespace("a-b"), "a-b");
}

TEST(ConfigParsersTest, RemoveWhitespaceDropsUnicodeWhitespaceAndKeepsOtherText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1\u00a02", "12"},                  // no-break space
        {"\u2007\u202f3\u205f", "3"},        // figure, narrow and math spaces
        {"\u1680\u2000\u200a\u3000", ""},    // ogham, en quad, hair, ideographic
        {"4\u0085\u2028\u20295", "45"},      // next line, line and paragraph separators
        {"\u200b6\ufeff", "\u200b6\ufeff"},  // zero-width space and BOM are not whitespace
        {"\u00e97\u4e00", "\u00e97\u4e00"},  // letters of any script stay whole
        {"8\xa0\xc2", "8\xa0\xc2"},          // broken UTF-8 bytes are kept as they are
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RemoveWhitespace(text), expected);
    }
}

}  // namespace
}  // namespace Brisklet
