#include "engine/text/TextCase.h"

#include <emscripten.h>

namespace Engine {
namespace {

// The page's own casing: `mode` 0 upper, 1 lower, 2 the first character upper.
// A culture the browser does not know falls back to the invariant rules. The
// UTF-8 result goes to `out` when it fits `capacity`; its length is returned.
// clang-format off
EM_JS(int, BrowserCase, (const char* text, const char* culture, int mode, char* out, int capacity), {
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
    const bytes = new TextEncoder().encode(result);
    if (bytes.length <= capacity) HEAPU8.set(bytes, out);
    return bytes.length;
});
// clang-format on

std::string Cased(std::string_view text, std::string_view culture, int mode) {
    const std::string value(text);
    const std::string tag(culture);
    // Casing may lengthen a text ("ß" to "SS"); a second call has room for any result.
    std::string out(value.size() * 2 + 16, '\0');
    int length = BrowserCase(value.c_str(), tag.c_str(), mode, out.data(), static_cast<int>(out.size()));
    if (length > static_cast<int>(out.size())) {
        out.resize(static_cast<std::size_t>(length));
        length = BrowserCase(value.c_str(), tag.c_str(), mode, out.data(), length);
    }
    out.resize(static_cast<std::size_t>(length));
    return out;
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
