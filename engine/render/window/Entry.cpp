// The window library's entry point, looked up by name with dlsym.

#include <exception>

#include "engine/render/FrontEnd.h"
#include "engine/render/window/SdlWindow.h"

// Creates the SDL front end under an unmangled name, so a lookup by name finds it. A
// std::exception becomes nullptr with its message in error, instead of crossing the library
// boundary.
extern "C" __attribute__((visibility("default"))) Engine::FrontEnd* BriskletCreateFrontEnd(
    const Engine::FrontEndOptions& options, std::string& error) {
    try {
        return new Engine::Window::SdlWindow(options);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(BriskletCreateFrontEnd), Engine::CreateFrontEndFunction>,
              "the entry point matches what FrontEndLibrary looks up");
