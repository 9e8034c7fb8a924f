#pragma once
// The engine's one policy for what game code throws: every place where the
// engine calls into a component, a sequence, a timer, a tween callback or a
// module catches it, logs one error-level line naming the object's path, the
// component and the hook, and carries on with the rest of the frame. The run
// goes on; the trace's Summary counts the error lines (docs/errors.md).

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Handle.h"

namespace Engine {

class Component;

// A class name for messages: the demangled name without its namespaces.
std::string ClassName(const std::type_info& type);

// Logs the exception being handled (call inside a catch block). `where` says
// what was running: "OnFrame of Zombie on 'Level001/Zombies/Z1'".
void ReportFailure(std::string_view where) noexcept;

// "{hook} of {class} on '{path}'"; the component must still exist.
std::string HookPlace(const Component& component, std::string_view hook);

// Runs `call`; what it throws is reported with the place `where()` gives.
template <class Call, class Where>
void CallGuarded(Call&& call, Where&& where) noexcept {
    try {
        call();
    } catch (...) {
        try {
            ReportFailure(where());
        } catch (...) {
            ReportFailure("an engine callback");
        }
    }
}

// "{hook} of {class} on a destroyed object", for a component the hook destroyed.
std::string GonePlace(const std::type_info& type, std::string_view hook);

// Runs `call`; what it throws is reported as a failure of `hook` on `component`,
// which may be destroyed by the call itself. (A template on the component's
// type, so that only its callers need the class complete.)
template <class ComponentType, class Call>
void CallHook(const ComponentType& component, std::string_view hook, Call&& call) noexcept {
    const AnchorRef anchor = component.Anchor();
    const std::type_info& type = typeid(component);
    CallGuarded(std::forward<Call>(call), [&] {
        return anchor.Target() ? HookPlace(component, hook) : GonePlace(type, hook);
    });
}

}  // namespace Engine
