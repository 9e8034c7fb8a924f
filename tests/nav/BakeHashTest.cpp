#include <span>

#include <gtest/gtest.h>

#include "engine/nav/BakeHash.h"

namespace {

uint64_t HashOf(std::span<const unsigned char> bytes) {
    Engine::BakeHash hash;
    hash.Add(bytes);
    return hash.Value();
}

}  // namespace

// A bake may hold an empty run (a tile with no detail data): its span has no
// storage, and hashing it must still be defined and still count its length.
TEST(BakeHash, AnEmptyRunWithNoStorageHashesLikeAnyOtherEmptyRun) {
    const unsigned char stored[1] = {0};
    EXPECT_EQ(HashOf({}), HashOf(std::span<const unsigned char>(stored, 0)));

    Engine::BakeHash nothing;
    EXPECT_NE(HashOf({}), nothing.Value());
}

TEST(BakeHash, TheTailOfARunCountsByteForByte) {
    const unsigned char a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const unsigned char b[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    EXPECT_NE(HashOf(a), HashOf(b));
    EXPECT_NE(HashOf(std::span<const unsigned char>(a, 8)), HashOf(a));
}
