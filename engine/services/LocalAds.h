#pragma once
// The ad service of the desktop and browser builds: test-mode ads of our own,
// served the way mediation services serve theirs in test mode and drawn in the
// window by AdOverlay. Readiness, fill, lengths and the result of a video left
// to play out come from AdSettings; the fill draws use a random source of the
// service's own, seeded by the settings, so the game's draws are untouched.
//
// An interstitial shows its close button after its countdown; a rewarded video
// plays for its length with a skip button, then shows its end card with a
// close button. Closing reports the result: skipped when skipped, else the
// settings' result. Loads take the settings' time and fill or not by the draw;
// an ad that did not fill loads again when its readiness is next asked.
//
// Trace: "AdShown" (kind, reason: the placement), "AdClosed" (kind, result:
// finished, skipped or failed for a video, closed for an interstitial),
// "BannerShown" and "BannerHidden".

#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdSettings.h"
#include "engine/services/Ads.h"

namespace Engine {

class LocalAds : public Ads, public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Services; }

    // Becomes the current service.
    LocalAds(App& app, AdSettings settings);
    ~LocalAds() override;
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    const AdSettings& Settings() const { return m_Settings; }

    const AdAccount& Account() const override { return m_Settings.Account; }
    // Fails, logged, for a key or unit identifiers not of their forms, and when
    // the settings say initialisation fails.
    void Initialize(const AdAccount& account, bool debugOutput) override;
    bool IsInitialized() const override { return m_Initialized; }
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::string_view placement) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsShowing() const override { return m_Shown.has_value(); }
    bool IsBannerShown() const { return m_BannerShown; }

    // Ends the full-screen ad now as if it had ended with `result` (the debug
    // command "ad"); with none up it is ignored and logged. Returns whether one was.
    bool EndShownAd(RewardedResult result);

    // Timers of the initialisation, the loads and the ad on screen; the taps of this frame.
    void OnInput(App& app) override;
    // Holds the pause: whatever set the time scale during the frame is kept for the resume.
    void OnLateFrame(App& app) override;

private:
    struct Load {
        bool Ready = false;
        std::optional<double> DueAt;  // while loading
        int32_t Count = 0;
    };
    struct Shown {
        AdKind Kind;
        float Seconds = 0;                      // unscaled, since it showed
        std::optional<RewardedResult> Ended;    // a video that played out
        std::optional<RewardedResult> Closing;  // set by a tap or a command, acted on next
    };

    Load& LoadOf(AdKind kind);
    const AdFill& FillOf(AdKind kind) const;
    void StartLoad(AdKind kind);
    void FinishLoad(AdKind kind);
    bool AskReady(AdKind kind);
    void Show(AdKind kind, std::string_view placement);
    void Close(RewardedResult result);
    void HoldPause();
    float BannerHeightPixels() const;

    App& m_App;
    AdSettings m_Settings;
    Random m_Random;
    AdOverlay m_Overlay;
    std::optional<double> m_InitializeAt;
    bool m_InitializeAsked = false;
    bool m_Initialized = false;
    Load m_Banner;
    Load m_Interstitial;
    Load m_Rewarded;
    bool m_BannerLoaded = false;
    bool m_BannerShown = false;
    std::optional<Shown> m_Shown;
    float m_ResumeTimeScale = 1;
};

}  // namespace Engine
