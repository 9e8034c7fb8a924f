#pragma once
// The parsers log every fault they find; a fuzz run would spend its time writing.

#include "engine/core/Log.h"

namespace Fuzz {

inline void SilenceLog() {
    static const bool silenced = [] {
        Engine::Log::SendToFile("/dev/null");
        return true;
    }();
    (void)silenced;
}

}  // namespace Fuzz
