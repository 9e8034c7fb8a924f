/*
 * Checks that LayerHelper::Or turns layers into a bit mask, from a braced list or a vector.
 */
#include "game/core/LayerHelper.h"

#include <vector>

#include <gtest/gtest.h>

namespace Brisklet {
namespace {

TEST(LayerHelperTest, MaskHasOneBitPerLayer) {
    EXPECT_EQ(LayerHelper::Or({}), 0);
    // 4352 is 4096 + 256, bits 12 and 8.
    EXPECT_EQ(LayerHelper::Or({Layer::Zombie, Layer::Ground}), 4352);
    EXPECT_EQ(LayerHelper::Or({Layer::Default}), 1);
    // A repeated layer is ORed, not added, so the result stays 1 << 27 instead of becoming 1 <<
    // 28.
    EXPECT_EQ(LayerHelper::Or({Layer::GhostTruck, Layer::GhostTruck}), 1 << 27);
}

TEST(LayerHelperTest, ListOfLayersGivesTheSameMask) {
    const std::vector<Layer> hitLayers = {Layer::Zombie, Layer::Ground, Layer::Obstacle,
                                          Layer::Hostage};
    EXPECT_EQ(LayerHelper::Or(hitLayers), (1 << 12) | (1 << 8) | (1 << 9) | (1 << 11));
}

}  // namespace
}  // namespace Brisklet
