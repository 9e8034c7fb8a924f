/*
 * Ors one bit per layer into a mask: Ground and Zombie give 256 + 4096 = 4352.
 */
#include "game/core/LayerHelper.h"

namespace Brisklet {

int32_t LayerHelper::Or(std::span<const Layer> layers) {
    uint32_t mask = 0;
    // The unsigned remainder keeps the shift between 0 and 31 for whatever number a layer holds.
    for (const Layer layer : layers) mask |= 1u << (static_cast<uint32_t>(layer) % 32u);
    return static_cast<int32_t>(mask);
}

}  // namespace Brisklet
