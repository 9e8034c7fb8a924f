/*
 * Loads the window's shared library with dlopen, resolves its factory function and hands out the
 * windows it makes.
 */
#include "engine/render/FrontEndLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

std::string LoaderError() {
    const char* error = dlerror();
    // dlerror returns null when no error is pending, and a std::string must not be built from
    // null.
    return error ? error : "unknown error";
}

}  // namespace

std::filesystem::path FrontEndLibrary::BesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / FileName;
}

FrontEndLibrary::FrontEndLibrary(const std::filesystem::path& file) {
    m_Handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Handle) throw std::runtime_error(LoaderError());
    // dlsym hands back an object pointer; POSIX guarantees it converts to a function pointer.
    void* entry = dlsym(m_Handle, CreateFrontEndSymbol);
    if (!entry) {
        // The destructor does not run when a constructor throws, so the handle is closed here,
        // after copying the message that dlclose may replace.
        const std::string error = LoaderError();
        dlclose(m_Handle);
        throw std::runtime_error(error);
    }
    m_Create = reinterpret_cast<CreateFrontEndFunction*>(entry);
}

FrontEndLibrary::~FrontEndLibrary() {
    dlclose(m_Handle);
}

std::unique_ptr<FrontEnd> FrontEndLibrary::Open(const FrontEndOptions& options) const {
    std::string error;
    std::unique_ptr<FrontEnd> frontEnd(m_Create(options, error));
    if (!frontEnd)
        throw std::runtime_error(error.empty() ? "the window could not be opened" : error);
    return frontEnd;
}

}  // namespace Engine
