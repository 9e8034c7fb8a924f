/*
 * Turns a localization key into shown text: look it up, case it by the current language's culture,
 * then fill in the "{0}" placeholder. The component's start, enable and language-change hooks all
 * end in Localize, which writes the result to the widget; the static Text takes the same path for
 * callers that set widgets themselves. The culture comes from parsing the table's language name
 * into a LanguageSetting.
 */
#include "game/services/GuiLocalize.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/LocalizationTable.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Text.h"
#include "game/services/LanguageSetting.h"

namespace Brisklet {
namespace {

// `from` must not be empty, or the loop would never end. The search resumes behind the inserted
// text, so a replacement that itself contains `from` is not expanded again: "{0}/{0}" with "7"
// gives "7/7".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void GuiLocalize::Describe(Engine::ComponentType<GuiLocalize>& type) {
    type.EnumField("LocaleCase", &GuiLocalize::LocaleCase,
                   {{"None", CaseType::None},
                    {"AllLower", CaseType::AllLower},
                    {"AllUpper", CaseType::AllUpper},
                    {"TitleCase", CaseType::TitleCase}})
        .Field("Key", &GuiLocalize::Key)
        .Field("Format", &GuiLocalize::Format);
}

void GuiLocalize::OnCreate() {
    m_LanguageChanged =
        Engine::LocalizationTable::Of(GetApp()).LanguageChanged.Subscribe([this] { OnLocalize(); });
}

void GuiLocalize::OnStart() {
    m_Started = true;
    Localize();
}

void GuiLocalize::OnEnable() {
    // An enable before OnStart is skipped, since OnStart localizes anyway.
    if (m_Started) Localize();
}

void GuiLocalize::OnLocalize() {
    Localize();
}

void GuiLocalize::Localize() {
    auto& table = Engine::LocalizationTable::Of(GetApp());
    std::string text = Key.empty() ? std::string() : table.Get(Key);
    text = ProcessCaseType(text, LocaleCase, table.CurrentLanguage());
    // Casing comes first, so the format's own letters stay as written: "play" with AllUpper and
    // the format "{0} now" gives "PLAY now".
    if (!Format.empty()) text = ReplaceAll(Format, "{0}", text);
    if (auto* widget = GetObject().GetComponent<Engine::Text>()) widget->Value = text;
}

std::string GuiLocalize::ProcessCaseType(std::string_view value, CaseType caseType,
                                         std::string_view language) {
    // Without this exit an empty name would be logged as an unknown language.
    if (language.empty()) return std::string(value);
    const std::string culture = GetCultureInfo(language);
    switch (caseType) {
        case CaseType::AllUpper:
            return Engine::ToUpperCase(value, culture);
        case CaseType::AllLower:
            return Engine::ToLowerCase(value, culture);
        case CaseType::TitleCase:
            return Engine::UpperCaseFirst(value, culture);
        case CaseType::None:
            break;
    }
    return std::string(value);
}

std::string GuiLocalize::Text(Engine::App& app, std::string_view key, CaseType caseType,
                              std::string_view argument) {
    auto& table = Engine::LocalizationTable::Of(app);
    // A text asked for before the intro or the GUI manager set the language gets the device's.
    if (table.CurrentLanguage().empty()) LocalizationHelper::SetLanguageFromDevice(app);
    const std::string text = ProcessCaseType(key.empty() ? std::string() : table.Get(key), caseType,
                                             table.CurrentLanguage());
    // The argument goes in after casing and so keeps its own case.
    return ReplaceAll(text, "{0}", argument);
}

std::string GuiLocalize::GetCultureInfo(std::string_view language) {
    const std::optional<LanguageSetting> setting = ParseLanguageSetting(language);
    if (!setting) {
        Engine::Log::Error("CultureInfo Exception: \"{}\" is no language of the game", language);
        return {};
    }
    return std::string(LocalizationHelper::GetCultureInfo(*setting));
}

}  // namespace Brisklet
