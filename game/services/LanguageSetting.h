#pragma once
// The interface languages, each with the culture whose casing rules it uses,
// and the mapping from what the device reports to one of them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DeviceLanguage.h"

namespace Engine {
class App;
}  // namespace Engine

namespace Brisklet {

enum class LanguageSetting : int32_t {
    English = 0,
    French = 1,
    Spanish = 2,
    Chinese = 3,
    Russian = 4,
    German = 5,
    Arabic = 6,
    Hindi = 7,
    Indonesian = 8,
    Italian = 9,
    Turkish = 10,
    Portuguese = 11,
    Korean = 12,
    Polish = 13,
    Ukrainian = 14,
    Vietnamese = 15,
    Dutch = 16,
    Swedish = 17,
    Danish = 18,
    Norwegian = 19,
    Hungarian = 20,
    Hebrew = 21,
    Romanian = 22,
    Serbian = 23,
    LanguageSettingMax = 24
};

inline constexpr std::size_t LanguageCount = static_cast<std::size_t>(LanguageSetting::LanguageSettingMax);

// Every language, in the enumeration's order.
const std::array<LanguageSetting, LanguageCount>& AllLanguages();

// The enumeration value's name; "LanguageSettingMax" for the end marker.
std::string_view ToString(LanguageSetting language);
// Exact names only; the end marker is no language.
std::optional<LanguageSetting> ParseLanguageSetting(std::string_view name);

namespace LocalizationHelper {

// The device's language name to a setting; languages the game has no direct
// match for fall back to the device's culture, and with none to English.
LanguageSetting SystemLanguageToLanguageSetting(const Engine::DeviceLanguage& device);
// Exact, case-sensitive culture names; anything else is English.
LanguageSetting CultureInfoToLanguageSetting(std::string_view cultureInfo);
// The culture a language is cased with; the invariant culture (empty) for the end marker.
std::string_view GetCultureInfo(LanguageSetting language);

// Makes the language chosen for the run (when it is one of the game's), else
// the device's, the localization table's current language.
void SetLanguageFromDevice(Engine::App& app);

}  // namespace LocalizationHelper

}  // namespace Brisklet
