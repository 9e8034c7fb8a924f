#pragma once
// Which way a mover travels its path: from the start, or from the end backwards.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"

namespace Brisklet {

enum class PathDirection : int32_t { Forward = 0, Backward = 1 };

inline const Engine::EnumNames& PathDirectionNames() {
    static const Engine::EnumNames names = {{"Forward", 0}, {"Backward", 1}};
    return names;
}

}  // namespace Brisklet
