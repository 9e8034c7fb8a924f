// The input script: any bytes as a JSON Lines script, with the runner's "button"
// and "debug" actions checked by the game's own checks, as a run loads it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/ui/ButtonActionCheck.h"
#include "fuzz/FuzzLog.h"
#include "game/core/DebugCommandCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    static Engine::InputScript script = [] {
        Engine::InputScript made;
        made.SetHandler("button", Engine::ValidateButtonAction,
                        [](Engine::App&, const Engine::ScriptAction&) {});
        made.SetHandler("debug", Brisklet::ValidateDebugCommand,
                        [](Engine::App&, const Engine::ScriptAction&) {});
        return made;
    }();
    try {
        script.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl");
    } catch (const Engine::ScriptError&) {
    }
    return 0;
}
