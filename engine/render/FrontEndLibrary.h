#pragma once
// The window library, opened at run time so that only windowed runs need it
// and its packages. Closes the library when destroyed: destroy every window
// it made first.

#include <filesystem>
#include <memory>

#include "engine/render/FrontEnd.h"

namespace Engine {

class FrontEndLibrary {
public:
    static constexpr const char* FileName = "libbrisklet_window.so";

    // FileName beside the running program.
    static std::filesystem::path BesideProgram();

    // Throws std::runtime_error with the loader's words when the library cannot
    // be opened or lacks the entry point.
    explicit FrontEndLibrary(const std::filesystem::path& file);
    ~FrontEndLibrary();
    FrontEndLibrary(const FrontEndLibrary&) = delete;
    FrontEndLibrary& operator=(const FrontEndLibrary&) = delete;

    // A new window; throws std::runtime_error with the reason when none opens
    // (no display, no OpenGL).
    std::unique_ptr<FrontEnd> Open(const FrontEndOptions& options) const;

private:
    void* m_Handle = nullptr;
    CreateFrontEndFunction* m_Create = nullptr;
};

}  // namespace Engine
