// The interface language: what a device reports mapped to one of the game's
// languages, casing by the language's culture, the table and its change
// notification, and the widgets that fill themselves from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/LocalizationTable.h"
#include "engine/ui/Text.h"
#include "game/services/GuiLocalize.h"
#include "game/services/LanguageSetting.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Brisklet::GuiLocalize;
using Brisklet::LanguageSetting;
using CaseType = GuiLocalize::CaseType;
namespace Helper = Brisklet::LocalizationHelper;

// One row of the locale table: the input, the two parts of the DeviceLanguage expected from it,
// and the game language those parts lead to.
struct LocaleCase {
    const char* Locale;
    const char* Language;  // as the device reports it
    const char* Culture;
    LanguageSetting Setting;
};

// Checks both stages at once: the locale is split into a language name and a culture, then the
// pair is mapped to a setting. The encoding suffix is dropped, "_" and "-" both separate the
// region, and "@latin" turns into the "Latn" part of the culture. An empty or unreadable locale
// gives "Unknown" with no culture, which ends as English.
TEST(DeviceLanguageTest, LocalesMapToTheGamesLanguages) {
    const LocaleCase cases[] = {
        {"tr_TR.UTF-8", "Turkish", "tr-TR", LanguageSetting::Turkish},
        {"sr_RS@latin", "SerboCroatian", "sr-Latn-RS", LanguageSetting::Serbian},
        {"hr_HR.UTF-8", "SerboCroatian", "hr-HR", LanguageSetting::Serbian},
        // Simplified Chinese has no table: its culture is no match, so English.
        {"zh_CN.UTF-8", "ChineseSimplified", "zh-CN", LanguageSetting::English},
        {"zh_TW.UTF-8", "ChineseTraditional", "zh-TW", LanguageSetting::Chinese},
        // Hindi is no direct match; its culture is.
        {"hi_IN", "Hindi", "hi-IN", LanguageSetting::Hindi},
        {"ko-KR", "Korean", "ko-KR", LanguageSetting::Korean},
        {"nb_NO.UTF-8", "Norwegian", "nb-NO", LanguageSetting::Norwegian},
        {"ja_JP.UTF-8", "Japanese", "ja-JP", LanguageSetting::English},
        {"", "Unknown", "", LanguageSetting::English},
        {"??_!!", "Unknown", "", LanguageSetting::English},
    };
    for (const LocaleCase& c : cases) {
        const Engine::DeviceLanguage device = Engine::DeviceLanguageOfLocale(c.Locale);
        EXPECT_EQ(device.Language, c.Language) << c.Locale;
        EXPECT_EQ(device.Culture, c.Culture) << c.Locale;
        EXPECT_EQ(Helper::SystemLanguageToLanguageSetting(device), c.Setting) << c.Locale;
    }
}

// The lookup compares the whole name including its case, so "tr-tr" and the bare "ar" both fall to
// English, the answer for whatever is not recognised.
TEST(DeviceLanguageTest, CultureNamesMatchExactly) {
    const std::pair<const char*, LanguageSetting> cases[] = {
        {"ar-SA", LanguageSetting::Arabic},     {"he-IL", LanguageSetting::Hebrew},
        {"sr-Latn-CS", LanguageSetting::Serbian},
        // Serbian is cased with its newer culture name but not recognised by it.
        {"sr-Latn-RS", LanguageSetting::English},
        {"tr-tr", LanguageSetting::English},    {"ar", LanguageSetting::English},
        {"en-US", LanguageSetting::English},    {"", LanguageSetting::English},
    };
    for (const auto& [culture, setting] : cases)
        EXPECT_EQ(Helper::CultureInfoToLanguageSetting(culture), setting) << culture;
    EXPECT_EQ(Helper::GetCultureInfo(LanguageSetting::Serbian), "sr-Latn-RS");
    // The end marker of the enumeration is no language and has an empty culture name.
    EXPECT_EQ(Helper::GetCultureInfo(LanguageSetting::LanguageSettingMax), "");
}

TEST(DeviceLanguageTest, EveryLanguageNameAndCultureRoundTrips) {
    for (const LanguageSetting language : Brisklet::AllLanguages()) {
        EXPECT_EQ(Brisklet::ParseLanguageSetting(Brisklet::ToString(language)), language);
        // Serbian is left out because its two directions use different names: it is cased as
        // sr-Latn-RS but recognised as sr-Latn-CS, so the trip back would give English.
        if (language != LanguageSetting::Serbian) {
            EXPECT_EQ(Helper::CultureInfoToLanguageSetting(Helper::GetCultureInfo(language)),
                      language);
        }
    }
    // Parsing gives an empty result both for the end marker's name and for a name in the wrong
    // case.
    EXPECT_FALSE(Brisklet::ParseLanguageSetting("LanguageSettingMax"));
    EXPECT_FALSE(Brisklet::ParseLanguageSetting("turkish"));
}

struct CasingCase {
    const char* Language;
    CaseType Case;
    const char* Value;
    const char* Expected;
};

// The i is what separates the cultures: Turkish pairs i with İ and ı with I, while English pairs i
// with I. Upper case may lengthen a text, as ß becomes SS, and a script without case stays as it
// is. TitleCase changes only the first letter of the text, so "istanbul ilk" keeps its second word
// small.
TEST(CasingTest, CasesFollowTheCurrentLanguagesCulture) {
    const CasingCase cases[] = {
        {"Turkish", CaseType::AllUpper, "silahlar", "SİLAHLAR"},
        {"English", CaseType::AllUpper, "silahlar", "SILAHLAR"},
        {"Turkish", CaseType::AllLower, "IŞIK", "ışık"},
        {"English", CaseType::AllLower, "IŞIK", "işik"},
        {"Turkish", CaseType::TitleCase, "istanbul ilk", "İstanbul ilk"},
        {"English", CaseType::TitleCase, "istanbul ilk", "Istanbul ilk"},
        {"German", CaseType::AllUpper, "Straße", "STRASSE"},
        {"Russian", CaseType::TitleCase, "уровень", "Уровень"},
        {"Arabic", CaseType::AllUpper, "العب", "العب"},
        {"Turkish", CaseType::TitleCase, "", ""},
        {"Turkish", CaseType::None, "istanbul", "istanbul"},
        // Without a current language nothing is cased.
        {"", CaseType::AllUpper, "istanbul", "istanbul"},
    };
    for (const CasingCase& c : cases)
        EXPECT_EQ(GuiLocalize::ProcessCaseType(c.Value, c.Case, c.Language), c.Expected)
            << c.Language << " " << c.Value;
}

TEST(CasingTest, AnUnknownLanguageIsLoggedAndCasedInvariantly) {
    // Must exist before the call, since it has to be listening when the line is logged.
    Engine::Log::Capture capture;
    EXPECT_EQ(GuiLocalize::ProcessCaseType("istanbul", CaseType::AllUpper, "Klingon"), "ISTANBUL");
    EXPECT_TRUE(capture.Contains("CultureInfo Exception: "));
}

// Gives each test an App whose Resources read three small language tables from a scratch folder.
// Widget only builds the object; the first step starts it and fills its text.
class LocalizeTest : public ::testing::Test {
protected:
    LocalizeTest() {
        content.Write("Texts/English.json", R"({"Play": "play", "Guns": "guns"})");
        content.Write("Texts/Turkish.json", R"({"Play": "oyna", "Guns": "silahlar"})");
        // The ń makes Polish the one table here with a text outside ASCII, which the fallback test
        // relies on.
        content.Write("Texts/Polish.json", R"({"Play": "graj", "Guns": "broń"})");
        app.Install(std::make_unique<Engine::Resources>(content.Path(), registry));
    }

    // A text widget localized from `key`, created but not started.
    GuiLocalize& Widget(const std::string& key, CaseType caseType, const std::string& format = "") {
        // The object is named after its key, and text is pointed at the newest widget, so a second
        // call makes the tests look at the second text.
        Engine::Object& object = app.GetScene().CreateObject(key);
        text = &object.AddComponent<Engine::Text>();
        auto& localize = object.AddComponent<GuiLocalize>();
        localize.Key = key;
        localize.LocaleCase = caseType;
        localize.Format = format;
        return localize;
    }

    // The order of these members matters: the folder and the registry come before the App, so they
    // outlive it and the Resources installed in it, and the table reference can be bound only once
    // the App exists.
    TestSupport::ScratchFolder content;
    Engine::ComponentRegistry registry;
    Engine::App app;
    Engine::LocalizationTable& table = Engine::LocalizationTable::Of(app);
    Engine::Text* text = nullptr;
};

TEST_F(LocalizeTest, AWidgetShowsItsKeysTextCasedAndFormatted) {
    table.SetCurrentLanguage("Turkish");
    // The text is cased first and then put in for each {0}, so "silahlar" appears twice as
    // SİLAHLAR while the brackets stay as written.
    Widget("Guns", CaseType::AllUpper, "[{0}] {0}");
    app.Step(1.0f / 60);
    EXPECT_EQ(text->Value, "[SİLAHLAR] SİLAHLAR");
}

// An empty key is not treated as a missing text, which would show the key: the placeholder just
// becomes nothing and "x{0}3" gives "x3".
TEST_F(LocalizeTest, AnEmptyKeyShowsTheFormatAroundAnEmptyText) {
    table.SetCurrentLanguage("English");
    Widget("", CaseType::AllUpper, "x{0}3");
    app.Step(1.0f / 60);
    EXPECT_EQ(text->Value, "x3");
}

TEST_F(LocalizeTest, AHiddenWidgetShowsTheNewLanguageWhenShownAgain) {
    table.SetCurrentLanguage("English");
    GuiLocalize& widget = Widget("Play", CaseType::TitleCase);
    app.Step(1.0f / 60);
    EXPECT_EQ(text->Value, "Play");
    widget.GetObject().SetActive(false);
    table.SetCurrentLanguage("Turkish");
    // Overwritten after the language change, so the right text below can only come from the widget
    // being shown again. No frame is stepped, so it must be filled during SetActive itself.
    text->Value = "stale";
    widget.GetObject().SetActive(true);
    EXPECT_EQ(text->Value, "Oyna");
}

TEST_F(LocalizeTest, AChangeOfLanguageRelocalizesShownWidgetsAndEachChangeIsTraced) {
    table.SetCurrentLanguage("English");
    Widget("Play", CaseType::None);
    app.Step(1.0f / 60);
    table.SetCurrentLanguage("Turkish");
    // Setting the language already in use is no change: the trace counts English and Turkish, 2 in
    // all, and not 3.
    table.SetCurrentLanguage("Turkish");
    EXPECT_EQ(text->Value, "oyna");
    EXPECT_EQ(app.GetTrace().Count("LanguageChanged"), 2u);
}

TEST_F(LocalizeTest, AMissingTextShowsItsKeyAndAMissingTableIsLogged) {
    Engine::Log::Capture capture;
    table.SetCurrentLanguage("English");
    Widget("Shop", CaseType::None);
    app.Step(1.0f / 60);
    EXPECT_EQ(text->Value, "Shop");
    // There is no Korean file. The widget still relocalizes and falls back to its key, and the log
    // names the table that was looked for.
    table.SetCurrentLanguage("Korean");
    EXPECT_EQ(text->Value, "Shop");
    EXPECT_TRUE(capture.Contains("Texts/Korean"));
}

TEST_F(LocalizeTest, ALanguageTheFrontEndCannotDrawGivesWayToTheFallback) {
    // Allows ASCII only. The Turkish texts here, "oyna" and "silahlar", pass, so the decision
    // rests on the table's characters and not on the language.
    table.CanDraw = [](uint32_t point) { return point < 0x80; };
    table.FallbackLanguage = "English";
    Widget("Guns", CaseType::None);
    table.SetCurrentLanguage("Turkish");
    app.Step(1.0f / 60);
    EXPECT_EQ(text->Value, "silahlar");
    // "broń" holds a character beyond 0x7F, so the table switches to English in the same call and
    // the widget follows without a frame.
    table.SetCurrentLanguage("Polish");
    EXPECT_EQ(table.CurrentLanguage(), "English");
    EXPECT_EQ(text->Value, "guns");
    // Asked again while English shows: English stays, with its own texts.
    table.SetCurrentLanguage("Polish");
    EXPECT_EQ(table.Get("Guns"), "guns");
    // The two changes are Turkish and the fallback to English; the second request for Polish ends
    // where it started and adds none.
    EXPECT_EQ(app.GetTrace().Count("LanguageChanged"), 2u);
}

TEST_F(LocalizeTest, TheRunsChosenLanguageWinsOverTheDevicesUnlessItIsNone) {
    table.Device = Engine::DeviceLanguageOfLocale("ko_KR.UTF-8");
    table.ChosenLanguage = "Turkish";
    Helper::SetLanguageFromDevice(app);
    EXPECT_EQ(table.CurrentLanguage(), "Turkish");
    // A name that is no game language is passed over and the device's Korean is used, although the
    // previous call had left Turkish current.
    table.ChosenLanguage = "Klingon";
    Helper::SetLanguageFromDevice(app);
    EXPECT_EQ(table.CurrentLanguage(), "Korean");
}

}  // namespace
