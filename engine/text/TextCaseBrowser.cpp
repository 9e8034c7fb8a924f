#include "engine/text/TextCase.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

// The page's own casing: `mode` 0 upper, 1 lower, 2 the first character upper.
// A culture the browser does not know falls back to the invariant rules.
// clang-format off
EM_JS(char*, BrowserCase, (const char* text, const char* culture, int mode), {
    const value = UTF8ToString(text);
    const tag = UTF8ToString(culture);
    const upper = (s) => { try { return tag ? s.toLocaleUpperCase(tag) : s.toUpperCase(); }
                           catch (e) { return s.toUpperCase(); } };
    const lower = (s) => { try { return tag ? s.toLocaleLowerCase(tag) : s.toLowerCase(); }
                           catch (e) { return s.toLowerCase(); } };
    let result = value;
    if (mode === 0) result = upper(value);
    else if (mode === 1) result = lower(value);
    else if (value.length > 0) {
        const first = String.fromCodePoint(value.codePointAt(0));
        result = upper(first) + value.slice(first.length);
    }
    return stringToNewUTF8(result);
});
// clang-format on

std::string Cased(std::string_view text, std::string_view culture, int mode) {
    const std::string value(text);
    const std::string tag(culture);
    const std::unique_ptr<char, decltype(&std::free)> result(
        BrowserCase(value.c_str(), tag.c_str(), mode), &std::free);
    return result.get();
}

}  // namespace

std::string ToUpperCase(std::string_view text, std::string_view culture) {
    return Cased(text, culture, 0);
}

std::string ToLowerCase(std::string_view text, std::string_view culture) {
    return Cased(text, culture, 1);
}

std::string UpperCaseFirst(std::string_view text, std::string_view culture) {
    return Cased(text, culture, 2);
}

}  // namespace Engine
