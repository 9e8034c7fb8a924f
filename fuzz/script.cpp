// The input script: any bytes as a JSON Lines script, with the runner's extra
// kinds of action given validators that read their arguments as the real ones do.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"
#include "fuzz/FuzzLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    static Engine::InputScript script = [] {
        Engine::InputScript made;
        made.SetHandler(
            "button",
            [](const nlohmann::json& line) {
                if (!line.contains("path") || !line["path"].is_string())
                    throw std::invalid_argument("needs a \"path\"");
            },
            [](Engine::App&, const Engine::ScriptAction&) {});
        made.SetHandler(
            "debug",
            [](const nlohmann::json& line) {
                if (!line.contains("command") || !line["command"].is_string())
                    throw std::invalid_argument("needs a \"command\"");
            },
            [](Engine::App&, const Engine::ScriptAction&) {});
        return made;
    }();
    try {
        script.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl");
    } catch (const Engine::ScriptError&) {
    }
    return 0;
}
