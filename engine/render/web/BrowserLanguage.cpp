#include "engine/render/web/BrowserLanguage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace Engine::Web {
namespace {

// clang-format off
EM_JS(char*, ReadBrowserLanguage, (), {
    return stringToNewUTF8((typeof navigator !== "undefined" && navigator.language) || "");
});
// clang-format on

}  // namespace

std::string BrowserLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> tag(ReadBrowserLanguage(), &std::free);
    return tag.get();
}

}  // namespace Engine::Web
