#pragma once
// Layer masks for physics queries: bit n set for layer n.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/core/GameTypes.h"

namespace Brisklet {

class LayerHelper {
public:
    LayerHelper() = delete;

    static int32_t Or(std::span<const Layer> layers);
    static int32_t Or(std::initializer_list<Layer> layers) {
        return Or(std::span(layers.begin(), layers.size()));
    }
};

}  // namespace Brisklet
