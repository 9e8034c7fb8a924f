#pragma once
// Scripted input: JSON Lines, one action per line, applied at the start of the
// frame it names (frames count from 1, as in the trace):
//   {"frame":N,"action":"pointer-down","x":X,"y":Y}
//   {"frame":N,"action":"pointer-move","x":X,"y":Y}
//   {"frame":N,"action":"pointer-up"}
//   {"frame":N,"action":"key","key":"NAME"}
// Other actions ("button", "debug", ...) are handled by whoever registers them.
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"

namespace Engine {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptAction {
    uint64_t Frame = 0;
    std::string Action;
    nlohmann::json Line;  // the whole line, for the action's own arguments
    int LineNumber = 0;
};

// Plays a script's actions into Input and the registered handlers. Its rank runs
// it before the Input module, so that its events reach the same frame.
class InputScript : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::ScriptedInput; }
    // Checks a line's arguments at load (throw std::exception to refuse it).
    using Validator = std::function<void(const nlohmann::json& line)>;
    using Handler = std::function<void(App&, const ScriptAction&)>;

    InputScript();

    // Another action kind, e.g. "debug". Register before loading.
    void SetHandler(std::string action, Validator validate, Handler apply);

    // Throws ScriptError "FILE:LINE: problem" for bad lines, and "FILE: problem" for
    // a file that cannot be read, is no regular file or is larger than 16 MiB.
    void Load(const std::filesystem::path& file);
    void LoadText(std::string_view text, const std::string& sourceName);

    const std::vector<ScriptAction>& Actions() const { return m_Actions; }
    bool Finished() const { return m_Next >= m_Actions.size(); }

    void OnInput(App& app) override;

private:
    struct Kind {
        Validator Validate;
        Handler Apply;
    };
    std::map<std::string, Kind, std::less<>> m_Kinds;
    std::vector<ScriptAction> m_Actions;  // in frame order
    std::size_t m_Next = 0;
};

}  // namespace Engine
