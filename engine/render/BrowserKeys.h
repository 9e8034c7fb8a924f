#pragma once
// A browser's key names (KeyboardEvent.key) in SDL's, which the game's keys
// use: "F5" stays "F5", "a" is "A", " " is "Space", "Enter" is "Return",
// "ArrowLeft" is "Left".

#include <string>
#include <string_view>

namespace Engine {

std::string SdlKeyNameOfBrowserKey(std::string_view key);

}  // namespace Engine
