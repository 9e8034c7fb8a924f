#pragma once
// Advertising as the game asks for it: a banner strip at the bottom of the
// screen, interstitials (full-screen ads between levels) and rewarded videos
// the player chooses to watch. One service is current per process; the game
// reaches it only through Current().
//
// Every implementation keeps these rules:
//   - Nothing works before Initialize has been called and Initialized raised;
//     until then the ready queries answer false and the show calls do nothing.
//   - Calls return at once. What they start ends later, on the main loop, in
//     a frame after the call: Initialized, BannerLoaded, RewardedVideoEnded and
//     InterstitialClosed are never raised from inside the call that asked.
//   - One full-screen ad at a time: a show call while one is up is ignored.
//     While one is up the game is paused (time scale 0, the game's input
//     blocked) and it resumes as it was when the ad closes.
//   - RewardedVideoEnded is raised once for each video shown, when it closes,
//     with how it ended; InterstitialClosed once for each interstitial shown.
//   - Showing an ad uses it up: the next one of its kind loads afterwards, and
//     the ready queries answer false until it has.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

enum class AdKind { Banner, Interstitial, Rewarded };
// How a rewarded video ended, as the mediation services number it.
enum class RewardedResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

std::string_view ToString(AdKind kind);
// A banner's height in pixels on a screen of that many dots per inch: 64
// density-independent pixels at a whole scale, dpi / 160 and then the height
// each taken to the nearest integer, halves to the even neighbour.
float BannerHeightPixels(float dpi);
std::string_view ToString(RewardedResult result);

// The account values a build is set up with: its application key and its ad
// unit identifiers, one list per kind.
struct AdAccount {
    std::string ApplicationKey;
    std::vector<std::string> RewardedVideoAdUnits;
    std::vector<std::string> BannerAdUnits;
    std::vector<std::string> InterstitialAdUnits;
};

class Ads {
public:
    virtual ~Ads() = default;

    // The process-wide service, or nullptr when none is installed.
    static Ads* Current();
    static void SetCurrent(Ads* service);

    // The account this build is configured with.
    virtual const AdAccount& Account() const = 0;
    // Starts the initialisation; Initialized follows with the first ad unit
    // identifier once it succeeded. A second call is ignored.
    virtual void Initialize(const AdAccount& account, bool debugOutput) = 0;
    virtual bool IsInitialized() const = 0;

    // Loads the banner; BannerLoaded follows with its identifier when one filled.
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() = 0;
    // The placement names what the ad is shown for (the trace's reason).
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    // Whether a full-screen ad covers the game now.
    virtual bool IsShowing() const = 0;

    Event<std::string> Initialized;
    Event<std::string> BannerLoaded;
    Event<RewardedResult> RewardedVideoEnded;
    Event<> InterstitialClosed;
};

}  // namespace Engine
