/*
 * Throws unless the line's "path" key holds a non-empty string; a line lacking the key fails
 * likewise.
 */
#include "engine/ui/ButtonActionCheck.h"

#include <stdexcept>
#include <string>

namespace Engine {

void ValidateButtonAction(const nlohmann::json& line) {
    const auto path = line.find("path");
    if (path == line.end() || !path->is_string() || path->get<std::string>().empty())
        throw std::invalid_argument("needs an object path \"path\"");
}

}  // namespace Engine
