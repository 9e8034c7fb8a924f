// The rating question as the player sees it: which stars are lit, when the
// submit button wakes, the thanks, and what the question leaves behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Image.h"
#include "game/config/Registry.h"
#include "game/services/RateusManager.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;

namespace {

// Drives the rating question by button taps and checks both its widgets and the rating flag in the
// Registry. SetUp starts the screens, enters play from the main menu and passes the first level,
// so every test begins with the question due. A star tap sets the rating and wakes the submit
// button, submitting shows the thanks, and the flag is set once the thanks end or the player moves
// on. The last test swaps in a recording link opener and asks the question again for several
// contents of Store.json.
class RateusPanelTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartWithScreens();
        Tap("MainMenu/StartButton");
        Step();
        PassLevel();
    }
    // Which of the five stars are lit, as 1 for lit and 0 for not.
    std::string LitStars() {
        std::string lit;
        for (int star = 1; star <= 5; ++star) {
            // Stars are numbered from 1 in the layout, so the first character of the result stands
            // for Star1.
            const auto& image = *Element("Rateus/Card/Stars/Star" + std::to_string(star))
                                     .GetComponent<Engine::Image>();
            // The sprite name alone decides: an image with any other sprite counts as unlit.
            lit += image.Sprite == "Ui/IconStar" ? '1' : '0';
        }
        return lit;
    }
    Engine::Button& SubmitButton() {
        return *Element("Rateus/Card/SubmitButton").GetComponent<Engine::Button>();
    }
    Engine::Color SubmitLabelColour() {
        return Element("Rateus/Card/SubmitButton/Label").GetComponent<Engine::Text>()->Tint;
    }
};

TEST_F(RateusPanelTest, ItOpensWithNoStarLitAndSubmitAsleep) {
    ASSERT_TRUE(IsShown("Rateus"));
    EXPECT_EQ(LitStars(), "00000");
    EXPECT_FALSE(SubmitButton().IsInteractable());
    EXPECT_EQ(SubmitLabelColour(), Engine::Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1));
    EXPECT_TRUE(IsShown("Rateus/Card/EnjoyingText"));
    EXPECT_FALSE(IsShown("Rateus/Card/ThankyouText"));
}

TEST_F(RateusPanelTest, AStarLightsItselfAndThoseBeforeItAndWakesSubmit) {
    const struct {
        std::vector<int> Presses;
        std::string Lit;
    } cases[] = {{{1}, "10000"}, {{5}, "11111"}, {{4, 2}, "11000"}, {{2, 4}, "11110"}};
    // The cases share one panel that is not reset, so each starts from the stars the last one
    // left. In {4, 2} the first press gives 11110 and the second takes it back to 11000; {2, 4}
    // then climbs to 11110 again.
    for (const auto& test : cases) {
        for (const int star : test.Presses) Tap("Rateus/Card/Stars/Star" + std::to_string(star));
        EXPECT_EQ(LitStars(), test.Lit);
    }
    EXPECT_TRUE(SubmitButton().IsInteractable());
    EXPECT_EQ(SubmitLabelColour(), Engine::Color(0, 122 / 255.0f, 251 / 255.0f, 1));
}

TEST_F(RateusPanelTest, SubmitThanksThePlayerForASecondThenTheRatingIsKept) {
    Tap("Rateus/Card/Stars/Star3");
    Tap("Rateus/Card/SubmitButton");
    EXPECT_TRUE(IsShown("Rateus/Card/ThankyouText"));
    EXPECT_FALSE(IsShown("Rateus/Card/EnjoyingText"));
    EXPECT_FALSE(IsShown("Rateus/Card/RateText"));
    // The two waits bracket the one-second thanks: at 0.9 s the panel is still up and nothing is
    // recorded, at 1.1 s it is gone.
    StepSeconds(0.9);
    EXPECT_TRUE(IsShown("Rateus"));
    EXPECT_FALSE(Brisklet::Registry::RateusGiven());
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("Rateus"));
    StartAgain();
    EXPECT_TRUE(Brisklet::Registry::RateusGiven());
}

TEST_F(RateusPanelTest, PlayingOnHandsOnARatingAlreadySubmitted) {
    Tap("Rateus/Card/Stars/Star2");
    Tap("Rateus/Card/SubmitButton");
    // No time is stepped between submitting and playing on, so the rating has to be recorded by
    // the hand-over and not by the end of the thanks.
    Game().ProgressGame();
    Step();
    EXPECT_FALSE(IsShown("Rateus"));
    EXPECT_TRUE(Brisklet::Registry::RateusGiven());
}

TEST_F(RateusPanelTest, NotNowLeavesTheQuestionUnanswered) {
    Tap("Rateus/Card/Stars/Star5");
    Tap("Rateus/Card/CancelButton");
    EXPECT_FALSE(IsShown("Rateus"));
    // Longer than the second the thanks take, so a rating recorded late would show up here.
    StepSeconds(1.5);
    EXPECT_FALSE(Brisklet::Registry::RateusGiven());
}

// Records the links the game asks the platform to open.
class RecordingOpener final : public Engine::LinkOpener {
public:
    void OpenLink(const std::string& url) override { Links.push_back(url); }
    std::vector<std::string> Links;
};

TEST_F(RateusPanelTest, OnlyAWellFormedPackageIdentifierOpensTheStorePage) {
    RecordingOpener opener;
    // The current opener is a raw pointer to a local of this test, which is why it is set back to
    // null at the end, before the local goes away.
    Engine::LinkOpener::SetCurrent(&opener);
    const struct {
        const char* Store;  // nullptr: no file
        std::vector<std::string> Links;
    } cases[] = {
        {R"({"packageIdentifier": "games.example.app"})",
         {"market://details?id=games.example.app"}},
        {R"({"packageIdentifier": "games.example&id=other.app"})", {}},
        {R"({"packageIdentifier": 7})", {}},
        {R"(["games.example.app"])", {}},
        {nullptr, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Store ? test.Store : "no file");
        opener.Links.clear();
        if (test.Store)
            Write("Store.json", test.Store);
        else
            std::filesystem::remove(ContentDir() / "Store.json");
        // The file has just changed under the running game; without clearing the cache a case
        // could be answered from the content of the one before.
        app->FindModule<Engine::Resources>()->ClearCache();
        // Asked again, as at a listed level.
        Brisklet::Registry::SetRateusGiven(false);
        // Listing the level being played makes CheckRateus put the question again, now that the
        // flag is cleared.
        Brisklet::RateusManager::Instance().UpdateRateusLevels(
            std::vector<int32_t>{Brisklet::Registry::CurrentLevelNo()});
        Brisklet::RateusManager::Instance().CheckRateus();
        Engine::Log::Capture log;
        Tap("Rateus/Card/Stars/Star5");
        Tap("Rateus/Card/SubmitButton");
        // A second tap must not open the page twice: the first case expects exactly one link.
        Tap("Rateus/Card/SubmitButton");
        EXPECT_EQ(opener.Links, test.Links);
        // The log must name the file exactly when no link is expected, so a refused identifier is
        // reported and a good one stays quiet.
        EXPECT_EQ(log.Contains("Store.json"), test.Links.empty());
        EXPECT_TRUE(Brisklet::Registry::RateusGiven());
    }
    Engine::LinkOpener::SetCurrent(nullptr);
}

}  // namespace
