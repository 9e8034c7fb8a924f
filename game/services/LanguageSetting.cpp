/*
 * Maps between language settings, their names, their cultures and what the device reports. One
 * table indexed by enumeration value serves the name and culture lookups in both directions; a
 * second list matches the device's language names. SetLanguageFromDevice ties them together: it
 * settles on one setting and stores its name in the localization table, from which
 * ParseLanguageSetting can recover the setting.
 */
#include "game/services/LanguageSetting.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/LocalizationTable.h"

namespace Brisklet {
namespace {

// A row's position is its language's enumeration value, so the rows must follow the order of
// LanguageSetting. Name is what the localization table gets as its current language; Culture
// selects the casing rules.
struct LanguageEntry {
    std::string_view Name;
    std::string_view Culture;
};

// By enumeration value.
constexpr std::array<LanguageEntry, LanguageCount> Languages{{
    {"English", "en-US"},    {"French", "fr-FR"},    {"Spanish", "es-ES"},
    {"Chinese", "zh-TW"},    {"Russian", "ru-RU"},   {"German", "de-DE"},
    {"Arabic", "ar-SA"},     {"Hindi", "hi-IN"},     {"Indonesian", "id-ID"},
    {"Italian", "it-IT"},    {"Turkish", "tr-TR"},   {"Portuguese", "pt-BR"},
    {"Korean", "ko-KR"},     {"Polish", "pl-PL"},    {"Ukrainian", "uk-UA"},
    {"Vietnamese", "vi-VN"}, {"Dutch", "nl-NL"},     {"Swedish", "sv-SE"},
    {"Danish", "da-DK"},     {"Norwegian", "nb-NO"}, {"Hungarian", "hu-HU"},
    {"Hebrew", "he-IL"},     {"Romanian", "ro-RO"},  {"Serbian", "sr-Latn-RS"},
}};

// Device languages that are a setting of their own.
constexpr std::array<std::pair<std::string_view, LanguageSetting>, 23> DirectLanguages{{
    {"Arabic", LanguageSetting::Arabic},         {"Chinese", LanguageSetting::Chinese},
    {"Danish", LanguageSetting::Danish},         {"Dutch", LanguageSetting::Dutch},
    {"English", LanguageSetting::English},       {"French", LanguageSetting::French},
    {"German", LanguageSetting::German},         {"Hebrew", LanguageSetting::Hebrew},
    {"Hungarian", LanguageSetting::Hungarian},   {"Indonesian", LanguageSetting::Indonesian},
    {"Italian", LanguageSetting::Italian},       {"Korean", LanguageSetting::Korean},
    {"Norwegian", LanguageSetting::Norwegian},   {"Polish", LanguageSetting::Polish},
    {"Portuguese", LanguageSetting::Portuguese}, {"Romanian", LanguageSetting::Romanian},
    {"Russian", LanguageSetting::Russian},       {"Spanish", LanguageSetting::Spanish},
    {"Swedish", LanguageSetting::Swedish},       {"Turkish", LanguageSetting::Turkish},
    {"Ukrainian", LanguageSetting::Ukrainian},   {"Vietnamese", LanguageSetting::Vietnamese},
    {"SerboCroatian", LanguageSetting::Serbian},
}};

// Serbian is recognised by its older culture name, though cased with the newer one.
constexpr std::string_view SerbianCultureName = "sr-Latn-CS";

}  // namespace

// Built once on the first call; later calls return the same array.
const std::array<LanguageSetting, LanguageCount>& AllLanguages() {
    static const std::array<LanguageSetting, LanguageCount> all = [] {
        std::array<LanguageSetting, LanguageCount> list{};
        for (std::size_t i = 0; i < LanguageCount; ++i)
            list[i] = static_cast<LanguageSetting>(i);
        return list;
    }();
    return all;
}

std::string_view ToString(LanguageSetting language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index here, so this one check covers both ends of the
    // range.
    return index < LanguageCount ? Languages[index].Name : "LanguageSettingMax";
}

std::optional<LanguageSetting> ParseLanguageSetting(std::string_view name) {
    for (std::size_t i = 0; i < LanguageCount; ++i)
        if (Languages[i].Name == name) return static_cast<LanguageSetting>(i);
    return std::nullopt;
}

namespace LocalizationHelper {

// Hindi is absent from the direct list and is reached through its culture: a device reporting
// "Hindi" and "hi-IN" matches no name there, then gets Hindi from the culture.
LanguageSetting SystemLanguageToLanguageSetting(const Engine::DeviceLanguage& device) {
    for (const auto& [name, language] : DirectLanguages)
        if (name == device.Language) return language;
    return CultureInfoToLanguageSetting(device.Culture);
}

// Serbian is kept out of the table search, so "sr-Latn-CS" gives Serbian while "sr-Latn-RS" gives
// English. The region counts too: "fr-FR" gives French, "fr-CA" English.
LanguageSetting CultureInfoToLanguageSetting(std::string_view cultureInfo) {
    if (cultureInfo == SerbianCultureName) return LanguageSetting::Serbian;
    for (std::size_t i = 0; i < LanguageCount; ++i) {
        const auto language = static_cast<LanguageSetting>(i);
        if (language != LanguageSetting::Serbian && Languages[i].Culture == cultureInfo)
            return language;
    }
    return LanguageSetting::English;
}

std::string_view GetCultureInfo(LanguageSetting language) {
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageCount ? Languages[index].Culture : std::string_view{};
}

void SetLanguageFromDevice(Engine::App& app) {
    auto& table = Engine::LocalizationTable::Of(app);
    std::optional<LanguageSetting> language;
    if (!table.ChosenLanguage.empty()) {
        language = ParseLanguageSetting(table.ChosenLanguage);
        if (!language)
            Engine::Log::Warning("localization: \"{}\" is no language of the game; the device's applies",
                                 table.ChosenLanguage);
    }
    // Still empty both when nothing was chosen and when the chosen name is unknown. The device
    // mapping yields a language for whatever input, so the dereference below has a value.
    if (!language) language = SystemLanguageToLanguageSetting(table.Device);
    table.SetCurrentLanguage(std::string(ToString(*language)));
}

}  // namespace LocalizationHelper

}  // namespace Brisklet
