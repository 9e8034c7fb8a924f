// The shop through the real runner: what a fresh install owns, buying with
// exactly the price, the rising price, skins reaching the level, and what a
// kill right after a purchase leaves in the save file.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "RunnerFixture.h"

namespace {

using RunnerTesting::RunnerTest;

// Buys items in the shop by script and checks prices, balance, ownership and the skins put on the
// level. The pieces of script are JSON Lines that each end in a line break, so tests can join them
// with +, and their frames fix the order: coins at 20, the shop at 30, its character tab at 40,
// purchases from 50 and the report at 90. Results come from trace events, and the last test starts
// a second run on the same data folder to see what a killed one had saved.
constexpr const char* OpenShop =
    R"({"frame":30,"action":"button","path":"Canvas/MainMenu/ShopButton"}
{"frame":40,"action":"button","path":"Canvas/Shop/Tabs/CharacterTab"}
)";

std::string Unlock(int frame) {
    return R"({"frame":)" + std::to_string(frame) +
           R"(,"action":"button","path":"Canvas/Shop/Bottom/UnlockItemButton"})" + "\n";
}

std::string Coins(int amount) {
    return R"({"frame":20,"action":"debug","command":"coins","amount":)" + std::to_string(amount) +
           "}\n";
}

// A run has to last beyond frame 90 for this to be answered, hence the 100 frames in the tests
// that use it.
constexpr const char* Report = R"({"frame":90,"action":"debug","command":"report"})"
                               "\n";

class ShopScenarioTest : public RunnerTest {};

TEST_F(ShopScenarioTest, AFreshInstallOwnsAndEquipsTheClassicLookOfEveryType) {
    const auto trace = Play(Report, 100);
    const auto reports = Named(trace, "WorldReport");
    ASSERT_EQ(reports.size(), 1u);
    const auto& equipped = reports[0]["equipped"];
    EXPECT_EQ(equipped.size(), 18u) << "one item of every type";
    // JSON arrays are equal only with the same items in the same order, so nothing may be owned
    // beyond what is worn.
    EXPECT_EQ(reports[0]["owned"], equipped);
    for (const auto& name : equipped)
        EXPECT_NE(name.get<std::string>().find("Classic"), std::string::npos) << name;
}

TEST_F(ShopScenarioTest, BuyingWithExactlyThePriceLeavesNothingAndASecondTryIsRefused) {
    // The first press spends all 600 coins, so the second, ten frames later, finds a balance of 0
    // and must bring the message instead of an item.
    const auto trace = Play(Coins(600) + OpenShop + Unlock(50) + Unlock(60) + Report, 100);
    const auto unlocked = Named(trace, "ItemUnlocked");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0]["price"], 600);
    EXPECT_EQ(unlocked[0]["coins"], 0);
    EXPECT_EQ(unlocked[0]["type"], "CharacterHostage")
        << "the character tab shows the hostage first";
    const auto messages = Named(trace, "ShopMessage");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"], "You Need More <sprite=0>");
    // Copied out, because the vector behind it lives only for this statement. at() throws if there
    // is no report, which fails the test instead of reading past the end.
    const auto equipped = Named(trace, "WorldReport").at(0)["equipped"];
    EXPECT_NE(std::find(equipped.begin(), equipped.end(), unlocked[0]["item"]), equipped.end())
        << "the bought item is equipped in place of the classic hostage";
    EXPECT_EQ(std::count(equipped.begin(), equipped.end(), "HostageClassic"), 0);
}

TEST_F(ShopScenarioTest, WithAnIncreaseOf100TheThirdItemCosts800) {
    // The value of economyConfig is itself JSON inside a string, so its quotes are escaped.
    const auto config =
        Write("remote.json", R"({"economyConfig": "{\"UnlockRandomPriceIncrease\": 100}"})");
    const auto trace = Play(Coins(5000) + OpenShop + Unlock(50) + Unlock(55) + Unlock(60), 80,
                            "--remote-config '" + config.string() + "'");
    const auto unlocked = Named(trace, "ItemUnlocked");
    ASSERT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked[0]["price"], 600);
    EXPECT_EQ(unlocked[1]["price"], 700);
    EXPECT_EQ(unlocked[2]["price"], 800);
    // Three purchases cost 2100 together and leave 2900.
    EXPECT_EQ(unlocked[2]["coins"], 5000 - 600 - 700 - 800);
}

TEST_F(ShopScenarioTest, ClosingTheShopInTheMenuDressesTheLevelOnlyWhenItIsPlayed) {
    const std::string script = Coins(600) + OpenShop + Unlock(50) +
                               R"({"frame":60,"action":"button","path":"Canvas/Shop/ExitButton"}
{"frame":80,"action":"button","path":"Canvas/MainMenu/StartButton"}
)";
    const auto trace = Play(script, 120);
    const auto closed = Named(trace, "ShopClosed");
    ASSERT_EQ(closed.size(), 1u);
    // The shop is opened at frame 30 and closed at 60, half a second at 60 frames a second. The
    // tolerance is a little more than one frame.
    EXPECT_NEAR(closed[0]["seconds"].get<double>(), 0.5, 0.02);
    const auto skins = Named(trace, "SkinsApplied");
    // Dressing the level when the shop closes at frame 60 would add a third event or bring the
    // second one before frame 80.
    ASSERT_EQ(skins.size(), 2u) << "once at the level's creation, once when its play starts";
    EXPECT_GT(skins[0]["frame"].get<int>(), 0);
    EXPECT_GE(skins[1]["frame"].get<int>(), 80) << "nothing is applied in the main menu";
    EXPECT_GE(skins[1]["hostages"].get<int>(), 1);
}

TEST_F(ShopScenarioTest, AKillRightAfterAPurchaseKeepsBothTheItemAndThePayment) {
    const auto script = Write("buy.jsonl", Coins(600) + OpenShop + Unlock(50));
    const auto pid = m_Dir / "pid";
    // The shell puts the runner in the background and writes its process id to a file, so system()
    // returns at once while the game plays on. At real speed 100000 frames last close to half an
    // hour, so the run cannot end by itself before the kill.
    const std::string command = std::string("(") + BRISKLET_RUNNER +
                                " --headless --realtime --data-dir '" + (m_Dir / "data").string() +
                                "' --frames 100000 --script '" + script.string() +
                                "' >/dev/null 2>&1 & echo $! > '" + pid.string() + "')";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The purchase is at frame 50, under a second in; the kill comes soon after.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // Signal 9 cannot be caught, so the runner gets no chance to save on its way out; whatever is
    // found later was written at the purchase.
    const std::string kill = "kill -9 $(cat '" + pid.string() + "')";
    // kill fails when there is no such process, so this also shows that the run had started and
    // was still going.
    ASSERT_EQ(std::system(kill.c_str()), 0);
    // Gives the killed process time to disappear, since the next run is refused while the data
    // folder is in use.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto trace = Play(Report, 100);
    const auto report = Named(trace, "WorldReport").at(0);
    EXPECT_EQ(report["owned"].size(), 19u) << "the 18 classic items and the one bought";
    const auto coins = Named(trace, "CoinUpdated");
    ASSERT_FALSE(coins.empty());
    // The first balance this run reports is the one it loaded, as its script neither adds nor
    // spends coins.
    EXPECT_EQ(coins.front()["coins"], 0) << "and the price is gone from the balance";
}

}  // namespace
