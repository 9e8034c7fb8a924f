#pragma once
// The device's language as the platform reports it: a language name
// ("Turkish", "SerboCroatian", "ChineseSimplified", "Unknown") and the
// culture name of the locale ("tr-TR", empty when there is none). Read from
// LC_ALL, else LANG, on the desktop and from navigator.language in the page.

#include <string>
#include <string_view>

namespace Engine {

struct DeviceLanguage {
    std::string Language = "Unknown";
    std::string Culture;

    bool operator==(const DeviceLanguage&) const = default;
};

// From a POSIX locale ("tr_TR.UTF-8", "sr_RS@latin") or a language tag ("ko-KR").
DeviceLanguage DeviceLanguageOfLocale(std::string_view locale);
// From LC_ALL, else LANG; "C", "POSIX" and nothing set give no language.
DeviceLanguage DeviceLanguageOfEnvironment();

}  // namespace Engine
