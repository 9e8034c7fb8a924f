#pragma once
// Everything wrong with authored content: a bad file, template, value or path.
// Messages read from the outside in, each part separated by ": ", e.g.
//   Levels/Level001.json: object 'Level001/Zombies/Z1': component Spinner: field Speed:
//   expected a number, got string "fast"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs body; a ContentError it throws comes back out with "where: " in front.
template <class Body>
decltype(auto) InContext(std::string_view where, Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (const ContentError& error) {
        throw ContentError(std::string(where) + ": " + error.what());
    }
}

}  // namespace Engine
