// Every text of the shipped screens in every language on every phone screen
// the game offers: shaped as the window draws it, shrunk no further than the
// window shrinks a text, it fits its widget's rect, with no word running past
// the sides and no lines past the bottom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Resolution.h"
#include "engine/render/text/ShapedText.h"
#include "engine/services/LocalizationTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/GameComponents.h"
#include "game/services/GuiLocalize.h"
#include "game/services/LanguageSetting.h"

namespace {

using Brisklet::GuiLocalize;
using CaseType = GuiLocalize::CaseType;

// Widgets the screens write themselves, with every key each may show.
struct WrittenText {
    const char* Path;
    std::vector<std::string> Keys;
    CaseType Case;
    const char* Argument;
};

const std::vector<WrittenText>& WrittenTexts() {
    static const std::vector<WrittenText> texts = [] {
        std::vector<std::string> praise;
        for (const char* word :
             {"Great", "Terrific", "Insane", "Crazy", "Awesome", "Superb", "Smashing", "Easy",
              "Perfect", "Fantastic", "Amazing", "Tremendous", "Stunning", "Splendid",
              "Outstanding", "Impressive", "Skillful", "Excellent", "Exceptional", "Magnificent",
              "Glorious", "Incredible", "WellDone"})
            praise.push_back(std::string("Praise") + word);
        const std::vector<std::string> reasons{"CiviliansDied", "OutOfAmmo", "CarExploded",
                                               "EnemiesReachedShelter"};
        return std::vector<WrittenText>{
            {"PlayPanel/LevelText", {"LevelNumber"}, CaseType::AllUpper, "888"},
            {"PlayPanel/LevelText", {"BonusLevel"}, CaseType::AllUpper, ""},
            {"LevelPassed/MainPanel/LevelText", {"LevelNumber"}, CaseType::AllUpper, "888"},
            {"Gameover/ReasonText", reasons, CaseType::AllUpper, ""},
            {"LevelPassed/LightMainPanel/SuccessText", praise, CaseType::None, ""},
        };
    }();
    return texts;
}

class TextFitTest : public ::testing::TestWithParam<Engine::Size2> {
protected:
    TextFitTest() {
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        Engine::Resources& resources =
            Engine::InstallContent(app, BRISKLET_SOURCE_DIR "/content", m_Registry);
        Engine::Input::Of(app).SetScreenSize(Engine::Vec2(GetParam()));
        canvas = &Engine::Instantiate(app.GetScene(), *resources.RequireTemplate("Ui/Canvas"));
        Engine::Ui::Of(app).RebuildLayout();
    }

    // What sticks out of the widget's rect, or empty when the text fits.
    std::string Overflow(const Engine::Text& text) {
        const auto* rect = text.GetObject().GetComponent<Engine::RectTransform>();
        if (!rect || text.Value.empty()) return {};
        const Engine::Vec2 size = rect->Rect().Size;
        const Engine::UiText ui{text.Runs(), text.Alignment, {}, {}};
        const Engine::TextShaping::ShapedText shaped =
            Engine::TextShaping::Shape(ui, {{0, 0}, size}, fonts);
        // A single line may be taller than its rect (the font's line spacing
        // leaves room above and below the letters); more lines must fit. A
        // pixel of slack for rounding.
        const bool fits = shaped.Extent.x <= size.x + 1 &&
                          (shaped.Lines == 1 || shaped.Extent.y <= size.y + 1);
        if (fits) return {};
        return "\"" + text.Value + "\" takes " + std::to_string(shaped.Extent.x) + "x" +
               std::to_string(shaped.Extent.y) + " of " + std::to_string(size.x) + "x" +
               std::to_string(size.y) + " at " + text.GetObject().Path();
    }

    std::vector<Engine::Text*> LocalizedTexts() {
        std::vector<Engine::Text*> texts;
        Walk(*canvas, texts);
        return texts;
    }

    Engine::ComponentRegistry m_Registry;
    Engine::App app;
    Engine::Object* canvas = nullptr;
    Engine::TextShaping::Fonts fonts{[](const std::string& warning) { ADD_FAILURE() << warning; }};

private:
    static void Walk(Engine::Object& object, std::vector<Engine::Text*>& texts) {
        if (object.GetComponent<GuiLocalize>())
            if (auto* text = object.GetComponent<Engine::Text>()) texts.push_back(text);
        for (Engine::Object* child : object.Children()) Walk(*child, texts);
    }
};

TEST_P(TextFitTest, EveryLanguagesTextsFitTheirWidgets) {
    auto& table = Engine::LocalizationTable::Of(app);
    const std::vector<Engine::Text*> localized = LocalizedTexts();
    ASSERT_GT(localized.size(), 20u);
    for (const Brisklet::LanguageSetting language : Brisklet::AllLanguages()) {
        table.SetCurrentLanguage(std::string(Brisklet::ToString(language)));
        for (Engine::Text* text : localized) {
            // Hidden widgets localize when shown; here every one at once.
            text->GetObject().GetComponent<GuiLocalize>()->Localize();
            const std::string overflow = Overflow(*text);
            EXPECT_TRUE(overflow.empty()) << table.CurrentLanguage() << ": " << overflow;
        }
        for (const WrittenText& written : WrittenTexts()) {
            Engine::Object* object = canvas->Find(written.Path);
            ASSERT_TRUE(object) << written.Path;
            auto* text = object->GetComponent<Engine::Text>();
            for (const std::string& key : written.Keys) {
                text->Value = GuiLocalize::Text(app, key, written.Case, written.Argument);
                const std::string overflow = Overflow(*text);
                EXPECT_TRUE(overflow.empty()) << table.CurrentLanguage() << ": " << overflow;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, TextFitTest, ::testing::ValuesIn(Engine::ResolutionPresets),
                         [](const auto& preset) {
                             return std::to_string(preset.param.x) + "x" + std::to_string(preset.param.y);
                         });

// The window's shaping itself: joining, direction, fallback and breaks.
class ShapingTest : public ::testing::Test {
protected:
    Engine::TextShaping::ShapedText Shape(const std::string& value, float width = 2000) {
        const Engine::TextStyle style{Engine::Color(1), 40, false, false};
        const Engine::UiText text{{{value, -1, style}}, Engine::TextAlignment::MiddleLeft, {}, {}};
        return Engine::TextShaping::Shape(text, {{0, 0}, {width, 400}}, fonts);
    }
    uint32_t GlyphOf(uint32_t point, const Engine::TextShaping::Face* face) {
        return FT_Get_Char_Index(face->Ft, point);
    }

    Engine::TextShaping::Fonts fonts{[](const std::string& warning) { ADD_FAILURE() << warning; }};
};

TEST_F(ShapingTest, ArabicLettersJoinAndWordsRunRightToLeft) {
    const auto alone = Shape("ع");
    const auto joined = Shape("لعب");
    ASSERT_EQ(alone.Glyphs.size(), 1u);
    ASSERT_EQ(joined.Glyphs.size(), 3u);
    // The middle letter takes its joined form, not the one it has alone.
    EXPECT_NE(joined.Glyphs[1].Glyph, alone.Glyphs[0].Glyph);
    // The first letter of the word is drawn rightmost.
    const auto* face = joined.Glyphs[0].From;
    EXPECT_NE(joined.Glyphs.back().Glyph, GlyphOf(0x0644, face));

    // Two words: the first stands to the right of the second, and a number follows on the left.
    const auto words = Shape("عب لب 12");
    ASSERT_EQ(words.Glyphs.size(), 8u);
    const float firstWord = words.Glyphs[6].Pen.x;  // ع, drawn last of its word
    const float secondWord = words.Glyphs[3].Pen.x;
    const float number = words.Glyphs[0].Pen.x;
    EXPECT_GT(firstWord, secondWord);
    EXPECT_GT(secondWord, number);
    // The number itself still reads left to right.
    EXPECT_LT(words.Glyphs[0].Pen.x, words.Glyphs[1].Pen.x);
}

TEST_F(ShapingTest, LatinInsideHebrewKeepsItsOwnOrder) {
    const auto shaped = Shape("שלב AB");
    ASSERT_EQ(shaped.Glyphs.size(), 6u);
    // Visual order: "AB", the space, then the Hebrew word right to left.
    EXPECT_EQ(shaped.Glyphs[0].Glyph, GlyphOf('A', shaped.Glyphs[0].From));
    EXPECT_EQ(shaped.Glyphs[1].Glyph, GlyphOf('B', shaped.Glyphs[1].From));
    EXPECT_EQ(shaped.Glyphs[5].Glyph, GlyphOf(0x05E9, shaped.Glyphs[5].From));  // ש, first read
}

TEST_F(ShapingTest, DevanagarisVowelSignIsDrawnBeforeItsConsonant) {
    const auto shaped = Shape("कि");
    ASSERT_EQ(shaped.Glyphs.size(), 2u);
    const auto* face = shaped.Glyphs[0].From;
    EXPECT_EQ(shaped.Glyphs[1].Glyph, GlyphOf(0x0915, face));  // क after the sign
}

TEST_F(ShapingTest, ScriptsTheLatinFaceLacksComeFromTheirOwnFaces) {
    const auto korean = Shape("레벨 A");
    ASSERT_EQ(korean.Glyphs.size(), 4u);
    EXPECT_NE(korean.Glyphs[0].From, korean.Glyphs[3].From);
    EXPECT_NE(korean.Glyphs[0].Glyph, 0u);
    const auto chinese = Shape("槍械室");
    for (const auto& glyph : chinese.Glyphs) EXPECT_NE(glyph.Glyph, 0u);
}

TEST_F(ShapingTest, ChineseBreaksBetweenCharactersAndWordsStayWhole) {
    const auto line = Shape("拯救人質拯救人質");
    const auto wrapped = Shape("拯救人質拯救人質", 100);
    EXPECT_GT(wrapped.Extent.y, line.Extent.y * 2.5f);
    EXPECT_LE(wrapped.Extent.x, 100);
    // A Latin word longer than the line stays whole on its line, as small as a text gets.
    const auto word = Shape("Hostages", 10);
    EXPECT_EQ(word.Lines, 1u);
    EXPECT_FLOAT_EQ(word.Fit, Engine::TextShaping::MinFit);
}

TEST_F(ShapingTest, ATextTooWideForItsRectShrinksUntilItFits) {
    const float width = Shape("Hostages").Extent.x;
    const auto shrunk = Shape("Hostages", width * 0.8f);
    EXPECT_LT(shrunk.Fit, 1);
    EXPECT_GT(shrunk.Fit, Engine::TextShaping::MinFit);
    EXPECT_LE(shrunk.Extent.x, width * 0.8f + 1);
    EXPECT_FLOAT_EQ(Shape("Hostages", width + 2).Fit, 1);
}

}  // namespace
