/*
 * Reads a script of JSON lines into a frame-ordered list and plays it back as the frame counter
 * advances. Each action name maps to a validator, run while loading, and a handler, run at
 * playback, so handlers can read their arguments without checking them again. A name must be
 * registered before a script that uses it is loaded. Playback only moves m_Next forward; a
 * successful load sets it back to 0.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/content/JsonReader.h"
#include "engine/core/FileText.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// Real scripts are a few kilobytes; this stops an endless or runaway file.
constexpr std::size_t MaxScriptBytes = 16 << 20;

void RequirePosition(const nlohmann::json& line) {
    // Presence is tested first because operator[] on a const JSON object requires that the key
    // exists.
    for (const char* member : {"x", "y"})
        if (!line.contains(member) || !Json::FitsFloat(line[member]))
            throw std::invalid_argument(std::string("needs a number \"") + member + "\"");
}

Vec2 Position(const ScriptAction& action) {
    return {action.Line["x"].get<float>(), action.Line["y"].get<float>()};
}

}  // namespace

InputScript::InputScript() {
    const Validator none = [](const nlohmann::json&) {};
    SetHandler("pointer-down", RequirePosition,
               [](App& app, const ScriptAction& a) { Input::Of(app).PointerDown(Position(a)); });
    SetHandler("pointer-move", RequirePosition,
               [](App& app, const ScriptAction& a) { Input::Of(app).PointerMove(Position(a)); });
    SetHandler("pointer-up", none,
               [](App& app, const ScriptAction&) { Input::Of(app).PointerUp(); });
    SetHandler(
        "key",
        [](const nlohmann::json& line) {
            if (!line.contains("key") || !line["key"].is_string() ||
                line["key"].get<std::string>().empty())
                throw std::invalid_argument("needs a key name \"key\"");
        },
        [](App& app, const ScriptAction& a) {
            Input::Of(app).KeyTap(a.Line["key"].get<std::string>());
        });
}

void InputScript::SetHandler(std::string action, Validator validate, Handler apply) {
    // Registering a name again replaces its validator and handler, those of the constructor
    // included.
    m_Kinds[std::move(action)] = {std::move(validate), std::move(apply)};
}

void InputScript::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ReadFileText(file, MaxScriptBytes);
    } catch (const FileTextError& error) {
        throw ScriptError(file.string() + ": the script " + error.what());
    }
    LoadText(text, file.string());
}

void InputScript::LoadText(std::string_view text, const std::string& sourceName) {
    // Collected aside, so a bad line that throws leaves the script loaded before, and its
    // position, unchanged.
    std::vector<ScriptAction> actions;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto fail = [&](const std::string& problem) {
            throw ScriptError(sourceName + ":" + std::to_string(number) + ": " + problem);
        };
        nlohmann::json parsed;
        try {
            parsed = Json::Parse(line);
        } catch (const Json::JsonError& error) {
            fail(std::string("not a JSON object: ") + error.what());
        }
        if (!parsed.is_object()) fail("not a JSON object");
        // The unsigned test refuses -1 and 2.0; 0 passes it and needs its own check.
        if (!parsed.contains("frame") || !parsed["frame"].is_number_unsigned() ||
            parsed["frame"].get<uint64_t>() == 0)
            fail("needs \"frame\", a frame number from 1");
        if (!parsed.contains("action") || !parsed["action"].is_string())
            fail("needs an \"action\" name");
        const std::string action = parsed["action"].get<std::string>();
        auto kind = m_Kinds.find(action);
        if (kind == m_Kinds.end()) fail("unknown action \"" + action + "\"");
        try {
            kind->second.Validate(parsed);
        } catch (const std::exception& e) {
            fail("action \"" + action + "\" " + e.what());
        }
        // Braced values are evaluated left to right, so the frame is read before the parsed line
        // is moved away.
        actions.push_back({parsed["frame"].get<uint64_t>(), action, std::move(parsed), number});
    }
    // Stable, so actions of the same frame keep their file order, such as a pointer-down before
    // its pointer-up.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return a.Frame < b.Frame; });
    m_Actions = std::move(actions);
    m_Next = 0;
}

void InputScript::OnInput(App& app) {
    const uint64_t frame = app.GetTime().FrameCount();
    // Overdue actions are played as well: if the first call comes at frame 10, the actions for
    // frames 1 to 10 all run in it.
    while (m_Next < m_Actions.size() && m_Actions[m_Next].Frame <= frame) {
        // The position advances before the handler runs, so an action whose handler throws is not
        // played again.
        const ScriptAction& action = m_Actions[m_Next++];
        m_Kinds.at(action.Action).Apply(app, action);
    }
}

}  // namespace Engine
