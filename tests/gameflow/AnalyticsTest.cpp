// What the game's analytics send to the three services as the game flow runs:
// the retry counter, the attribution tokens, the level and shop durations.

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsClients.h"
#include "game/services/Analytics.h"
#include "tests/gameflow/GameFixture.h"

namespace {

using namespace Brisklet;
using GameTest::GameFixture;

// One record shape for the three services. Value is JSON so that it can hold a double, an integer
// level or null for a call without a value.
struct Sent {
    std::string Service;
    std::string Name;
    nlohmann::ordered_json Value;
    nlohmann::ordered_json Params;
};

// Records what each service receives, in order.
class RecordingClients final : public Engine::SocialClient,
                               public Engine::PublisherClient,
                               public Engine::AttributionClient {
public:
    // One log shared by the three interfaces, so the order between services is kept as well as the
    // order within one.
    std::vector<Sent> Sent_;
    bool Initialized = true;

    bool IsInitialized() const override { return Initialized; }
    // Runs done before returning, so a test needs no extra frames for the start to finish.
    void Initialize(std::function<void()> done) override {
        Initialized = true;
        done();
    }
    void ActivateApp() override { Sent_.push_back({"social", "ActivateApp", nullptr, {}}); }
    void LogAppEvent(std::string_view name, std::optional<double> value,
                     const Engine::AnalyticsParams& params) override {
        // A missing value is stored as null, which keeps it apart from a value of 0.
        Sent_.push_back({"social", std::string(name),
                         value ? nlohmann::ordered_json(*value) : nullptr, params});
    }
    void CustomEvent(std::string_view name, int level,
                     const Engine::AnalyticsParams& params) override {
        Sent_.push_back({"publisher", std::string(name), level, params});
    }
    void LevelStarted(int level, const Engine::AnalyticsParams& params) override {
        Sent_.push_back({"publisher", "LevelStarted", level, params});
    }
    void LevelCompleted(int level, const Engine::AnalyticsParams& params) override {
        Sent_.push_back({"publisher", "LevelCompleted", level, params});
    }
    void LevelFailed(int level, const Engine::AnalyticsParams& params) override {
        Sent_.push_back({"publisher", "LevelFailed", level, params});
    }
    void TrackEvent(std::string_view token) override {
        // Recorded before the throw, so a test can still see which token was tried.
        Sent_.push_back({"attribution", std::string(token), nullptr, {}});
        if (ThrowOnTrack) throw std::runtime_error("attribution is down");
    }
    bool ThrowOnTrack = false;

    // Returns copies in the order of arrival; they stay valid after a test clears Sent_.
    std::vector<Sent> Of(std::string_view service) const {
        std::vector<Sent> found;
        for (const Sent& sent : Sent_)
            if (sent.Service == service) found.push_back(sent);
        return found;
    }
    std::vector<std::string> Names(std::string_view service) const {
        std::vector<std::string> names;
        for (const Sent& sent : Of(service)) names.push_back(sent.Name);
        return names;
    }
};

// Installs one recorder as the current client of all three services. The tests clear its log just
// before the step they look at, so that events from starting the game do not mix in.
class AnalyticsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::SocialClient::SetCurrent(&clients);
        Engine::PublisherClient::SetCurrent(&clients);
        Engine::AttributionClient::SetCurrent(&clients);
    }
    void TearDown() override {
        // The base class destroys the app first, while the clients are still installed, so
        // anything sent during shutdown reaches a live object. The pointers are cleared afterwards
        // because the recorder dies with the fixture.
        GameFixture::TearDown();
        Engine::SocialClient::SetCurrent(nullptr);
        Engine::PublisherClient::SetCurrent(nullptr);
        Engine::AttributionClient::SetCurrent(nullptr);
    }
    void Play() {
        Step(2);
        Game().ProgressGame();
        Step();
    }
    // No frame runs between the deaths and ProgressGame; the three frames afterwards give the
    // restarted level time to begin.
    void FailAndRestart() {
        KillHostages();
        Game().ProgressGame();
        Step(3);
    }
    // Sets the saved level number and the GoTo target to the same value, so the two cannot
    // disagree about which level is played.
    void PlayLevel(int32_t number) {
        Step(2);
        Registry::SetCurrentLevelNo(number);
        Game().GoTo(number, -1, true);
        Step(2);
    }

    // A member of the derived class is destroyed before those of the base, app among them. That is
    // harmless only because TearDown has already reset the app.
    RecordingClients clients;
};

TEST_F(AnalyticsTest, TwoFailuresThenAStartReportTheRetryCountUntilAPass) {
    WriteLevelSet("Levels", 3);
    Start();
    Play();
    FailAndRestart();
    // Drops the events of the first failure; what follows belongs to the second one alone.
    clients.Sent_.clear();
    FailAndRestart();
    EXPECT_EQ(clients.Names("social"),
              (std::vector<std::string>{"FailLevel", "StartLevel", "RetryLevel"}));
    // The last social event is RetryLevel. It carries the count 2 both as its value and as a
    // parameter. The level is the number 1 here but the string "1" in FailLevel.
    const Sent retry = clients.Of("social").back();
    EXPECT_EQ(retry.Value, 2);
    EXPECT_EQ(retry.Params, (nlohmann::ordered_json{{"Level", 1}, {"RetryCount", 2}}));
    EXPECT_EQ(clients.Of("social")[0].Params,
              (nlohmann::ordered_json{{"Level", "1"}, {"Reason", "HostageDead"}}));

    KillZombies();
    // 1.1 seconds are 66 frames, after which the game must have reached LevelPassed.
    StepSeconds(1.1);
    ASSERT_EQ(Game().GameState(), GameState::LevelPassed);
    clients.Sent_.clear();
    Game().ProgressGame();
    Step(3);
    // A start without RetryLevel shows that passing the level has set the retry count back.
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"StartLevel"}));
}

// Plays level number 20 twice with the same remote settings. Only the last played car level
// differs, and it decides whether the regular or the bonus level loads.
TEST_F(AnalyticsTest, LevelTwentyTracksItsTokenOnceAndABonusLevelTwentyNothing) {
    WriteLevelSet("Levels", 30);
    WriteLevelSet("SkarnDrivingLevels", 3, {.RootComponents = {{{"type", "CarLevel"}}}});
    remote.Deliver({{"bonusLevelInterval", 5}, {"bonusLevelStart", 14}});
    Start();
    PlayLevel(19);
    clients.Sent_.clear();
    Registry::SetLastPlayedCarLevel(20);  // the bonus slot was played: the regular level 20
    PlayLevel(20);
    ASSERT_FALSE(CurrentLevel()->IsBonusLevel());
    EXPECT_EQ(clients.Names("attribution"), (std::vector<std::string>{"h3rz9p"}));
    EXPECT_EQ(clients.Names("publisher"), (std::vector<std::string>{"LevelStarted"}));

    // With the record back at 0 the bonus slot counts as not yet played, so the same number now
    // loads the bonus level. It reports under its own event names and tracks no token.
    Registry::SetLastPlayedCarLevel(0);
    clients.Sent_.clear();
    PlayLevel(20);
    ASSERT_TRUE(CurrentLevel()->IsBonusLevel());
    EXPECT_TRUE(clients.Names("attribution").empty());
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"StartBonusLevel"}));
    EXPECT_EQ(clients.Names("publisher"), (std::vector<std::string>{"bonus_level_started"}));
}

// The token appears in the log because the recorder stores it before throwing. The game must still
// be playing and the social event must still arrive, so the error may stop neither.
TEST_F(AnalyticsTest, AnAttributionErrorIsSwallowed) {
    WriteLevelSet("Levels", 30);
    Start();
    clients.ThrowOnTrack = true;
    Step(2);
    clients.Sent_.clear();
    PlayLevel(10);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(clients.Names("attribution"), (std::vector<std::string>{"t7qm2w"}));
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"StartLevel"}));
}

TEST_F(AnalyticsTest, PassLevelCarriesTheGameSecondsOfTheLevelBothWays) {
    WriteLevelSet("Levels", 3);
    Start();
    Step(2);
    Game().ProgressGame();
    const double started = app->GetTime().GameTime();
    // At half speed, 120 frames of 1/60 second are two real seconds but one game second. A
    // duration taken from real time would come out near 2 and fail.
    app->GetTime().SetTimeScale(0.5f);
    Step(120);  // two real seconds, one of game time
    const double duration = app->GetTime().GameTime() - started;
    ASSERT_NEAR(duration, 1.0, 0.02);
    clients.Sent_.clear();
    // Sets the state directly instead of killing zombies, so no further game time passes between
    // the measurement and the event.
    Game().SetGameState(GameState::LevelPassed);
    const std::vector<Sent> social = clients.Of("social");
    const std::vector<Sent> publisher = clients.Of("publisher");
    ASSERT_EQ(social.size(), 1u);
    ASSERT_EQ(publisher.size(), 1u);
    EXPECT_EQ(social[0].Name, "PassLevel");
    EXPECT_NEAR(social[0].Value.get<double>(), duration, 1e-4);
    EXPECT_EQ(publisher[0].Name, "LevelCompleted");
    // Both services must get the very same number, not two separate measurements.
    EXPECT_EQ(publisher[0].Params["Duration"], social[0].Value);
}

TEST_F(AnalyticsTest, AShopVisitOfTwelveAndAHalfSecondsReportsTwelveAndAHalf) {
    WriteLevelSet("Levels", 3);
    Start();
    Step(7);
    Analytics& analytics = Analytics::Instance(*app);
    analytics.SendShopOpen();
    // 50 steps of 0.25 seconds make 12.5. Both numbers are exact in binary, which is why the
    // checks below can compare for equality.
    for (int i = 0; i < 50; ++i) app->Step(0.25f);
    clients.Sent_.clear();
    analytics.SendShopClose();
    // One visit gives two entries, in this order: ShopClose with the seconds as its value, then
    // one with the seconds as a parameter.
    const std::vector<Sent> sent = clients.Sent_;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Name, "ShopClose");
    EXPECT_EQ(sent[0].Value, 12.5);
    EXPECT_EQ(sent[1].Params, (nlohmann::ordered_json{{"duration", 12.5}}));
}

TEST_F(AnalyticsTest, WithoutTheSocialClientOnlyThePublisherHearsAndTheTestNameNobody) {
    WriteLevelSet("Levels", 3);
    remote.Deliver({{"testName", "groupB"}});
    // The remote test name is delivered before the start, yet with no social client the publisher
    // must hear of LevelStarted only.
    clients.Initialized = false;
    Engine::SocialClient::SetCurrent(nullptr);
    Start();
    Play();
    EXPECT_TRUE(clients.Names("social").empty());
    EXPECT_EQ(clients.Names("publisher"), (std::vector<std::string>{"LevelStarted"}));

    Engine::SocialClient::SetCurrent(&clients);
    clients.Initialized = true;
    clients.Sent_.clear();
    // With the social client back, the same test name goes to both the social client and the
    // publisher.
    Analytics::Instance(*app).SendTestName();
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"RemoteConfigTestName"}));
    EXPECT_EQ(clients.Of("publisher").at(0).Params,
              (nlohmann::ordered_json{{"TestName", "groupB"}}));
}

TEST_F(AnalyticsTest, TheSocialClientIsStartedOnceAndActivatedOnEveryResume) {
    WriteLevelSet("Levels", 3);
    // Starting as not initialized forces the game to call Initialize; the recorder then answers at
    // once and the first ActivateApp follows.
    clients.Initialized = false;
    Start();
    Step(2);
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"ActivateApp"}));
    // Pausing and resuming together must add exactly one activation.
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_EQ(clients.Names("social"), (std::vector<std::string>{"ActivateApp", "ActivateApp"}));
}

}  // namespace
