// Money bubbles: popped once however many bullets arrive, paying their bounty
// into the saved coins, and the coin inside spinning.

#include <gtest/gtest.h>

#include <cmath>

#include "game/config/Registry.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Money.h"
#include "game/world/props/MoneyBubble.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class MoneyBubbleTest : public PropsFixture {};

TEST_F(MoneyBubbleTest, TwoBulletsInOneStepPopItOnceAndPayOnce) {
    StartWithProps(
        {Place(MoneyBubblePrefab, "Bubble", {0, 0, 0}), Place(CratePrefab, "Behind", {0, 1, 2})});
    const int32_t coins = Game().CoinCount;
    MoneyBubble& bubble = Prop<MoneyBubble>("Bubble");
    int pops = 0;
    auto subscription = bubble.OnBreak.Subscribe([&](MoneyBubble&) { ++pops; });
    const auto first = FireBullet({0, 1.5f, -3}, {0, 1.5f, 0});
    const auto second = FireBullet({0.1f, 1.5f, -3}, {0.1f, 1.5f, 0});
    OnePhysicsStep();
    Step();

    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(Exists("Bubble"));
    EXPECT_EQ(Game().CoinCount, coins + 100);
    EXPECT_EQ(Brisklet::Registry::CoinCount(), coins + 100);
    const auto broken = Events("MoneyBubbleBroken");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]["coins"], 100);
    // Both bullets ended on the bubble; what stood behind it was not touched.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(Prop<DestructibleObject>("Behind").IsBroken);
}

TEST_F(MoneyBubbleTest, TheBountyComesFromTheRemoteEconomyWhenItHasOne) {
    remote.Deliver({{"economyConfig", R"({"MoneyBonus": 250})"}});
    StartWithProps({Place(MoneyBubblePrefab, "Bubble", {0, 0, 0})});
    const int32_t coins = Game().CoinCount;
    Prop<MoneyBubble>("Bubble").Break();
    EXPECT_EQ(Game().CoinCount, coins + 250);
}

TEST_F(MoneyBubbleTest, ADrivingLevelLeavesThePayingToItsRide) {
    levelExtras.push_back({{"type", "CarLevel"}});
    StartWithProps({Place(MoneyBubblePrefab, "Bubble", {0, 0, 0})});
    const int32_t coins = Game().CoinCount;
    Prop<MoneyBubble>("Bubble").Break();
    EXPECT_EQ(Game().CoinCount, coins);
    EXPECT_EQ(Brisklet::Registry::CoinCount(), coins);
}

TEST_F(MoneyBubbleTest, TheCoinTurnsOnceEveryFiveSecondsAboutTheVerticalAxis) {
    StartWithProps({Place(MoneyBubblePrefab, "Bubble", {0, 0, 0})});
    Engine::Transform& coin = Prop<Money>("Bubble/Coin").GetTransform();
    const Engine::Vec3 start = coin.Forward();
    // Heading in degrees from the starting forward, about +Y.
    auto turned = [&] {
        const Engine::Vec3 f = coin.Forward();
        EXPECT_NEAR(f.y, 0, 1e-3);
        const float angle = std::atan2(glm::cross(start, f).y, glm::dot(start, f));
        return glm::degrees(angle);
    };
    StepSeconds(1.25);
    EXPECT_NEAR(std::abs(turned()), 90, 4);
    StepSeconds(1.25);
    EXPECT_NEAR(std::abs(turned()), 180, 4);
    // A whole turn later it is back where it started, and it keeps going.
    StepSeconds(2.5);
    EXPECT_NEAR(turned(), 0, 4);
    StepSeconds(6.25);
    EXPECT_NEAR(std::abs(turned()), 90, 4);
}

}  // namespace
