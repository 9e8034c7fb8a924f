/*
 * Turns a caught exception and the place it came from into a single error line. The place
 * functions join a hook name to a demangled class name and, for a living component, its object's
 * path. ReportFailure adds the exception's own message, hands the line to the log and swallows
 * whatever goes wrong on the way.
 */
#include "engine/core/Failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {
namespace {

std::string Demangled(const char* name) {
    int status = 0;
    // The demangler allocates with malloc, so free has to release the result.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

std::string Message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::string full = Demangled(type.name());
    // Namespaces go; a template's arguments keep theirs.
    const std::size_t open = full.find('<');
    // Searching back from the first '<' passes over scopes inside the arguments: in
    // "Engine::Handle<Game::Zombie>" the '<' is at 14 and the "::" found at 6, which leaves
    // "Handle<Game::Zombie>".
    const std::size_t scope = full.rfind("::", open);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::string HookPlace(const Component& component, std::string_view hook) {
    return fmt::format("{} of {} on '{}'", hook, ClassName(typeid(component)),
                       component.GetObject().Path());
}

std::string GonePlace(const std::type_info& type, std::string_view hook) {
    return fmt::format("{} of {} on a destroyed object", hook, ClassName(type));
}

void ReportFailure(std::string_view where) noexcept {
    try {
        Log::Error("{} threw: {}", where, Message(std::current_exception()));
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
    }
}

}  // namespace Engine
