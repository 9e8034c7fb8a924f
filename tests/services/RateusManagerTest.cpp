// The store page's link: only a well-formed package identifier reaches it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/services/RateusManager.h"

namespace {

using Brisklet::RateusManager;

TEST(RateusManagerTest, OnlyDotSeparatedNamesPassAsAPackageIdentifier) {
    struct Case {
        std::string Text;
        bool Valid;
    };
    const Case cases[] = {
        {"games.brisklet.zombies", true},
        {"a.b", true},
        {"games.brisk_let2", true},
        {"brisklet", false},  // a single name
        {"", false},
        {"games..brisklet", false},  // an empty name
        {".games.brisklet", false},
        {"games.brisklet.", false},
        {"games.2brisklet", false},  // a name starting with a digit
        {"games.brisk-let", false},
        {"games.brisklet&x=1", false},  // anything that would change the link
        {"games.brisklet zombies", false},
        {"games/brisklet", false},
        {"games.brisklet\n", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(RateusManager::IsPackageIdentifier(test.Text), test.Valid) << test.Text;
}

TEST(RateusManagerTest, AListFromTheConfigurationReplacesTheDefaultAndAMissingOneKeepsIt) {
    RateusManager::Reset();
    RateusManager& manager = RateusManager::Instance();
    EXPECT_EQ(manager.RateUsLevels(), (std::vector<int32_t>{1, 30, 60}));
    manager.UpdateRateusLevels(std::nullopt);
    EXPECT_EQ(manager.RateUsLevels(), (std::vector<int32_t>{1, 30, 60}));
    manager.UpdateRateusLevels(std::vector<int32_t>{5});
    EXPECT_EQ(manager.RateUsLevels(), (std::vector<int32_t>{5}));
    RateusManager::Reset();
}

}  // namespace
