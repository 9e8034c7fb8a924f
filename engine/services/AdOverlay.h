#pragma once
// What the local ad service draws: a banner strip at the bottom of the screen,
// the interstitial card with its countdown and close button, and the rewarded
// video's panel with its progress bar, countdown, skip button and end card. A
// canvas of its own above every other, on a persistent object built on first
// use (and again should a test clear the scene). The full-screen parts take
// every press, so none reaches the game or the screens below.
//
// Objects, for whoever taps them: "Ads/Banner", "Ads/Interstitial" with
// "CloseButton", "Ads/Rewarded" with "SkipButton", "EndCard" and
// "EndCard/CloseButton".

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/Ads.h"

namespace Engine {

class App;
class Image;
class Object;
class RectTransform;
class Text;

class AdOverlay {
public:
    explicit AdOverlay(App& app) : m_App(app) {}

    // The strip is heightPixels tall, from the bottom of the screen.
    void ShowBanner(bool shown, float heightPixels);
    void ShowInterstitial();
    void ShowRewarded();
    // Takes the full-screen ad away.
    void HideFullScreen();

    void UpdateInterstitial(float secondsLeft);
    // While `ended` is empty the video plays: progress from 0 to 1, seconds to go.
    void UpdateRewarded(float progress, float secondsLeft, std::optional<RewardedResult> ended);

    // Taps on the close buttons and on the skip button.
    std::function<void()> Closed;
    std::function<void()> Skipped;

private:
    struct Parts {
        Handle<Object> Root;
        Handle<Object> Banner;
        Handle<RectTransform> BannerRect;
        Handle<Object> Interstitial;
        Handle<Text> InterstitialCountdown;
        Handle<Object> InterstitialClose;
        Handle<Object> Rewarded;
        Handle<Image> Progress;
        Handle<Text> RewardedCountdown;
        Handle<Object> Skip;
        Handle<Object> EndCard;
        Handle<Text> EndText;
    };
    Parts& Built();
    void Build();
    void BuildBanner(Object& root);
    void BuildInterstitial(Object& root);
    void BuildRewarded(Object& root);
    // A button with a label, whose taps call `tapped`.
    Object& MakeButton(Object& parent, const char* name, const char* label,
                       std::function<void()>& tapped);

    App& m_App;
    Parts m_Parts;
    std::vector<Subscription> m_Taps;
};

}  // namespace Engine
