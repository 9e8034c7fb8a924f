#include "engine/render/web/BrowserLanguage.h"

#include <emscripten.h>


namespace Engine::Web {
namespace {

// clang-format off
EM_JS(int, ReadBrowserLanguage, (char* out, int capacity), {
    const tag = (typeof navigator !== "undefined" && navigator.language) || "";
    const bytes = new TextEncoder().encode(tag);
    if (bytes.length <= capacity) HEAPU8.set(bytes, out);
    return bytes.length;
});
// clang-format on

}  // namespace

std::string BrowserLanguage() {
    // Language tags are short; a longer one is no tag the game knows.
    std::string tag(64, '\0');
    const int length = ReadBrowserLanguage(tag.data(), static_cast<int>(tag.size()));
    if (length > static_cast<int>(tag.size())) return {};
    tag.resize(static_cast<std::size_t>(length));
    return tag;
}

}  // namespace Engine::Web
