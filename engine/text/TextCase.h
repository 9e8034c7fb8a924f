#pragma once
// Upper and lower case by a culture's rules ("tr-TR" upper-cases "i" to "İ"),
// on UTF-8 text. The culture is a language tag; an empty one is the invariant
// culture. ICU on the desktop, the browser's own casing in the page.

#include <string>
#include <string_view>

namespace Engine {

std::string ToUpperCase(std::string_view text, std::string_view culture);
std::string ToLowerCase(std::string_view text, std::string_view culture);
// Only the first character upper-cased; the rest as it was.
std::string UpperCaseFirst(std::string_view text, std::string_view culture);

}  // namespace Engine
