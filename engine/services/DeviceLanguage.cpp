/*
 * Turns a locale string into a language name and a culture name. DeviceLanguageOfEnvironment picks
 * the string from the environment and hands it to DeviceLanguageOfLocale, which cuts it into
 * language, territory and modifier, checks the first two and looks the language up in a table.
 * Text that fails the check gives the default DeviceLanguage, "Unknown" with no culture.
 */
#include "engine/services/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace Engine {
namespace {

// Language codes (ISO 639) to the names devices report.
const std::map<std::string, std::string, std::less<>> LanguageNames{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"bs", "SerboCroatian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Plain ASCII ranges, independent of the C locale; empty text does not count as letters.
bool IsLetters(std::string_view text) {
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return !text.empty();
}

}  // namespace

// "sr_RS@latin" splits into "sr", "RS" and "latin" and gives SerboCroatian with the culture
// "sr-Latn-RS"; "tr_TR.UTF-8" gives Turkish and "tr-TR".
DeviceLanguage DeviceLanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-Territory.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t modifierAt = locale.find('@');
    const std::string_view modifier =
        modifierAt == std::string_view::npos ? std::string_view{} : locale.substr(modifierAt + 1);
    const std::size_t split = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, split));
    const std::string territory =
        split == std::string_view::npos ? std::string{} : Upper(name.substr(split + 1));
    if (!IsLetters(language) || language.size() > 3 || (!territory.empty() && !IsLetters(territory)))
        return {};

    DeviceLanguage device;
    // A well-formed code that the table lacks keeps "Unknown" but still gets a culture: "fil_PH"
    // gives "fil-PH".
    if (auto it = LanguageNames.find(language); it != LanguageNames.end())
        device.Language = it->second;
    // Chinese is not in the table because its name depends on the territory: "zh_TW" gives
    // ChineseTraditional, "zh_CN" ChineseSimplified and a bare "zh" Chinese.
    if (language == "zh") {
        device.Language = territory == "TW" || territory == "HK" || territory == "MO"
                              ? "ChineseTraditional"
                          : territory.empty() ? "Chinese"
                                              : "ChineseSimplified";
    }
    device.Culture = language;
    if (modifier == "latin") device.Culture += "-Latn";
    if (!territory.empty()) device.Culture += "-" + territory;
    return device;
}

DeviceLanguage DeviceLanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next one is tried.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // The first non-empty variable decides: with LC_ALL at "C", LANG is never read.
        if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") return {};
        return DeviceLanguageOfLocale(locale);
    }
    return {};
}

}  // namespace Engine
