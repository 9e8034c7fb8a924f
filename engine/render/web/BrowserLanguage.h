#pragma once
// The browser's language tag (navigator.language, "tr-TR"); empty without one.

#include <string>

namespace Engine::Web {

std::string BrowserLanguage();

}  // namespace Engine::Web
