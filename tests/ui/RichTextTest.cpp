/*
 * Checks how ParseRichText splits marked-up text into runs that each carry one style. The small
 * builders make the expected runs, and a table pairs each source string with its list of runs,
 * compared whole and in order. A separate test starts from a half-transparent base style to show
 * how alpha carries through tags and sprites.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/RichText.h"

using namespace Engine;

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// The defaults double as the base style handed to the parser, so an expected run names only what
// its tags change.
TextStyle Style(Color tint = White, float size = 36, bool bold = false, bool italic = false) {
    return {tint, size, bold, italic};
}
// An index of -1 marks a run as text; sprite runs have an empty text and an index from 0 up.
TextRun Run(const char* text, TextStyle style = Style()) {
    return {text, -1, style};
}
TextRun Sprite(int index, Color tint = White) {
    return {"", index, Style(tint)};
}

struct RichCase {
    const char* Name;
    const char* Source;
    std::vector<TextRun> Expected;
};

void PrintTo(const RichCase& c, std::ostream* out) {
    *out << c.Name;
}

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
    EXPECT_EQ(ParseRichText(GetParam().Source, Style()), GetParam().Expected);
}

// Tags the parser does not know, or whose value it cannot use, stay in the text as written and
// join their neighbours in a single run. An unmatched closing tag vanishes instead, and the text
// on both sides of it still forms one run, "ab". Placeholders such as {0} pass through untouched.
// A sprite ignores the surrounding colour unless it has tint=1, which is why Sprite(2) is white
// inside a red tag. An alpha pair of 80 in hexadecimal is 128, hence 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        RichCase{"Plain", "Ammo 30", {Run("Ammo 30")}}, RichCase{"Empty", "", {}},
        RichCase{
            "HexColour", "<color=#FF0000>red</color> rest", {Run("red", Style(Red)), Run(" rest")}},
        RichCase{
            "HexColourWithAlpha", "<color=#0000FF80>x", {Run("x", Style({0, 0, 1, 128.0f / 255}))}},
        RichCase{"QuotedColour", "<color=\"#0000ff\">q</color>", {Run("q", Style(Blue))}},
        RichCase{"NamedColour", "<color=red>a</color>", {Run("a", Style(Red))}},
        RichCase{"NestedColours",
                 "<color=red>a<color=blue>b</color>c</color>",
                 {Run("a", Style(Red)), Run("b", Style(Blue)), Run("c", Style(Red))}},
        RichCase{"BoldAndItalic",
                 "<b>bold <i>both</i></b>",
                 {Run("bold ", Style(White, 36, true)), Run("both", Style(White, 36, true, true))}},
        RichCase{"Size", "<size=50>big</size>small", {Run("big", Style(White, 50)), Run("small")}},
        RichCase{"SpriteIndexQuotedSelfClosing", "<sprite index=\"1\"/>", {Sprite(1)}},
        RichCase{"SpriteIndex", "{0}<sprite index=0>", {Run("{0}"), Sprite(0)}},
        RichCase{"SpriteIndexTinted",
                 "<color=red>+{0}<sprite index=0 tint=1></color>",
                 {Run("+{0}", Style(Red)), Sprite(0, Red)}},
        RichCase{"SpriteShort", "You Need More <sprite=0>", {Run("You Need More "), Sprite(0)}},
        RichCase{"UntintedSpriteStaysWhite", "<color=red><sprite=2></color>", {Sprite(2)}},
        RichCase{"UnknownTagIsText", "<u>x</u>", {Run("<u>x</u>")}},
        RichCase{"BadValuesAreText",
                 "<color=#12>a<sprite=x><size=-3>",
                 {Run("<color=#12>a<sprite=x><size=-3>")}},
        RichCase{"LoneBracketIsText",
                 "3 < 4 <b>x</b>",
                 {Run("3 < 4 "), Run("x", Style(White, 36, true))}},
        RichCase{"UnclosedBracketIsText", "a <b", {Run("a <b")}},
        RichCase{"UnmatchedClosingTagIsDropped", "a</b>b", {Run("ab")}}),
    [](const ::testing::TestParamInfo<RichCase>& test) { return std::string(test.param.Name); });

// The tag replaces red, green and blue but leaves the base alpha of 0.5. The untinted sprite takes
// the base tint, alpha included.
TEST(RichTextBase, ColourTagsKeepTheBaseAlphaSoFadesReachEveryRun) {
    const std::vector<TextRun> runs =
        ParseRichText("<color=red>a</color><sprite=0>", Style({1, 1, 1, 0.5f}, 20));
    // Stops the test here on a wrong count, since the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Style, Style({1, 0, 0, 0.5f}, 20));
    EXPECT_EQ(runs[1].Style.Tint, Color(1, 1, 1, 0.5f));
}

}  // namespace
