#pragma once
// A browser's key names (KeyboardEvent.key) in SDL's, which the game's keys
// use: "F5" stays "F5", "a" is "A", " " is "Space", "Enter" is "Return",
// "ArrowLeft" is "Left".

#include <string>
#include <string_view>

namespace Engine {

std::string SdlKeyNameOfBrowserKey(std::string_view key);

// Whether the page keeps a key press from the browser: the function keys
// alone (the developer keys; F5 would reload) and the keys that would scroll
// the page. Every other key, and any key with Ctrl, Alt or Meta held (reload,
// zoom), does what the browser does with it too; the game sees all of them.
bool PageKeepsBrowserKey(std::string_view key, bool withModifier);

}  // namespace Engine
