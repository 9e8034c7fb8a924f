#pragma once
// What a "button" script line must hold, checked when the script is loaded: its
// own file, so that the check can be fuzzed without the user interface.

#include <nlohmann/json.hpp>

namespace Engine {

// Throws std::invalid_argument unless the line names an object path "path".
void ValidateButtonAction(const nlohmann::json& line);

}  // namespace Engine
