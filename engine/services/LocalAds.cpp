/*
 * Runs test ads as a state machine stepped by OnInput: initialisation falls due, then loads, then
 * the ad on screen advances or closes. The overlay's buttons and EndShownAd only record a result,
 * so closing happens in one place. While a full-screen ad is up the time scale is held at 0 and
 * the scale to restore is kept aside. A full-screen ad can be shown only once its load is ready,
 * and showing it uses that load up.
 */
#include "engine/services/LocalAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

// True for an empty list, so an account without units of some kind still passes.
bool AllUnits(const std::vector<std::string>& units) {
    return std::ranges::all_of(units, IsAdUnitId);
}

// The static empty string lets the function return a reference that stays valid when the list is
// empty.
const std::string& FirstOr(const std::vector<std::string>& units) {
    static const std::string none;
    return units.empty() ? none : units.front();
}

}  // namespace

LocalAds::LocalAds(App& app, AdSettings settings)
    : m_App(app), m_Settings(std::move(settings)), m_Random(m_Settings.Seed), m_Overlay(app) {
    m_Overlay.Closed = [this] {
        if (!m_Shown) return;
        // An interstitial never sets Ended, so it closes as Finished; Close then traces it as
        // "closed".
        m_Shown->Closing = m_Shown->Ended.value_or(RewardedResult::Finished);
    };
    m_Overlay.Skipped = [this] {
        // Once the video has played out a skip no longer counts, and the result it earned stands.
        if (m_Shown && !m_Shown->Ended) m_Shown->Closing = RewardedResult::Skipped;
    };
    SetCurrent(this);
}

LocalAds::~LocalAds() {
    if (Current() == this) SetCurrent(nullptr);
}

// Only the first call counts, even if it fails the checks below. Success is not known on return:
// this sets a due time, and OnInput later raises Initialized.
void LocalAds::Initialize(const AdAccount& account, bool debugOutput) {
    if (m_InitializeAsked) return;
    m_InitializeAsked = true;
    if (!IsApplicationKey(account.ApplicationKey) || !AllUnits(account.RewardedVideoAdUnits) ||
        !AllUnits(account.BannerAdUnits) || !AllUnits(account.InterstitialAdUnits)) {
        Log::Error(
            "ads: cannot initialise: the application key must be 86 letters, digits, \"-\" or "
            "\"_\" and every ad unit identifier 16 lowercase hexadecimal digits");
        return;
    }
    if (!m_Settings.Initializes) {
        Log::Warning("ads: initialisation fails, as the ad settings ask");
        return;
    }
    if (debugOutput) Log::Info("ads: initialising in test mode");
    m_InitializeAt = m_App.GetTime().RealTime() + m_Settings.InitializeSeconds;
}

LocalAds::Load& LocalAds::LoadOf(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return m_Banner;
        case AdKind::Interstitial:
            return m_Interstitial;
        case AdKind::Rewarded:
            break;
    }
    return m_Rewarded;
}

const AdFill& LocalAds::FillOf(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return m_Settings.Banner;
        case AdKind::Interstitial:
            return m_Settings.Interstitial;
        case AdKind::Rewarded:
            break;
    }
    return m_Settings.Rewarded;
}

// At most one load per kind runs at a time. Asking again while one is pending does not push its
// due time back, so the game may poll readiness every frame.
void LocalAds::StartLoad(AdKind kind) {
    Load& load = LoadOf(kind);
    if (load.Ready || load.DueAt) return;
    load.DueAt = m_App.GetTime().RealTime() + m_Settings.LoadSeconds;
}

void LocalAds::FinishLoad(AdKind kind) {
    Load& load = LoadOf(kind);
    load.DueAt.reset();
    ++load.Count;
    const AdFill& fill = FillOf(kind);
    // Every load draws, so that a miss by number leaves the later draws as they were.
    const float draw = m_Random.Value();
    // Loads are numbered from 1: with Misses holding 2 and a Fill of 1, the first load fills, the
    // second does not and the third does. A Fill of 1 or more ignores the draw.
    const bool missed = std::ranges::find(fill.Misses, load.Count) != fill.Misses.end();
    load.Ready = !missed && (fill.Fill >= 1 || draw < fill.Fill);
    // BannerLoaded is raised once for the life of the service, since the flag is never cleared.
    if (kind == AdKind::Banner && load.Ready && !m_BannerLoaded) {
        m_BannerLoaded = true;
        BannerLoaded.Raise(FirstOr(m_Settings.Account.BannerAdUnits));
    }
}

// Asking has a side effect: a kind that is not ready starts loading, which is how a load that did
// not fill gets retried. A ready ad still answers false while another is on screen.
bool LocalAds::AskReady(AdKind kind) {
    if (!m_Initialized) return false;
    Load& load = LoadOf(kind);
    if (!load.Ready) StartLoad(kind);
    return load.Ready && !m_Shown;
}

void LocalAds::LoadBanner() {
    if (m_Initialized && !m_BannerLoaded) StartLoad(AdKind::Banner);
}

float LocalAds::BannerHeightPixels() const {
    const Input* input = m_App.FindModule<Input>();
    const float dpi = input ? input->Dpi() : Input::FallbackDpi;
    // The qualifier is needed because the member of the same name hides the free function.
    return Engine::BannerHeightPixels(dpi);
}

void LocalAds::ShowBanner() {
    if (!m_BannerLoaded || m_BannerShown) return;
    m_BannerShown = true;
    m_Overlay.ShowBanner(true, BannerHeightPixels());
    m_App.GetTrace().Write("BannerShown", nlohmann::ordered_json::object());
}

void LocalAds::HideBanner() {
    if (!m_BannerShown) return;
    m_BannerShown = false;
    m_Overlay.ShowBanner(false, 0);
    m_App.GetTrace().Write("BannerHidden", nlohmann::ordered_json::object());
}

bool LocalAds::IsInterstitialReady() {
    return AskReady(AdKind::Interstitial);
}

bool LocalAds::IsRewardedVideoAvailable() {
    return AskReady(AdKind::Rewarded);
}

void LocalAds::ShowInterstitial(std::string_view placement) {
    if (m_Initialized && m_Interstitial.Ready && !m_Shown) Show(AdKind::Interstitial, placement);
}

void LocalAds::ShowRewardedVideo(std::string_view placement) {
    if (m_Initialized && m_Rewarded.Ready && !m_Shown) Show(AdKind::Rewarded, placement);
}

void LocalAds::Show(AdKind kind, std::string_view placement) {
    // The load is spent here, and Close starts the next one.
    LoadOf(kind).Ready = false;
    m_Shown = Shown{kind, 0, std::nullopt, std::nullopt};
    // The game's scale must be read before it is set to 0, or closing would restore the pause.
    m_ResumeTimeScale = m_App.GetTime().TimeScale();
    m_App.GetTime().SetTimeScale(0);
    if (kind == AdKind::Interstitial) {
        m_Overlay.ShowInterstitial();
        m_Overlay.UpdateInterstitial(m_Settings.InterstitialCloseSeconds);
    } else {
        m_Overlay.ShowRewarded();
        m_Overlay.UpdateRewarded(0, m_Settings.VideoSeconds, std::nullopt);
    }
    m_App.GetTrace().Write("AdShown", {{"kind", ToString(kind)}, {"reason", placement}});
}

bool LocalAds::EndShownAd(RewardedResult result) {
    if (!m_Shown) {
        Log::Warning("ads: a {} result with no ad on screen is ignored", ToString(result));
        return false;
    }
    m_Shown->Closing = result;
    return true;
}

// The result is taken by value because the caller passes one stored inside m_Shown, which is reset
// here. The ad is cleared and the time scale restored before the event is raised, so a listener
// finds the game resumed and may show another ad.
void LocalAds::Close(RewardedResult result) {
    const AdKind kind = m_Shown->Kind;
    m_Shown.reset();
    m_Overlay.HideFullScreen();
    m_App.GetTime().SetTimeScale(m_ResumeTimeScale);
    m_App.GetTrace().Write(
        "AdClosed", {{"kind", ToString(kind)},
                     {"result", kind == AdKind::Interstitial ? "closed" : ToString(result)}});
    StartLoad(kind);
    if (kind == AdKind::Interstitial) {
        InterstitialClosed.Raise();
    } else {
        RewardedVideoEnded.Raise(result);
    }
}

// A scale other than 0 means something changed it while the ad was up. If the game sets 0.5, that
// becomes the scale to resume with and the pause is put back; a scale of 0 is taken as the pause
// itself.
void LocalAds::HoldPause() {
    Time& time = m_App.GetTime();
    if (time.TimeScale() == 0) return;
    m_ResumeTimeScale = time.TimeScale();
    time.SetTimeScale(0);
}

void LocalAds::OnInput(App& app) {
    const double now = app.GetTime().RealTime();
    if (m_InitializeAt && now >= *m_InitializeAt) {
        // Timer and flag change before the event is raised, so it fires once and a listener can
        // already call LoadBanner.
        m_InitializeAt.reset();
        m_Initialized = true;
        StartLoad(AdKind::Interstitial);
        StartLoad(AdKind::Rewarded);
        Initialized.Raise(FirstOr(m_Settings.Account.RewardedVideoAdUnits));
    }
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        const Load& load = LoadOf(kind);
        if (load.DueAt && now >= *load.DueAt) FinishLoad(kind);
    }
    if (!m_Shown) return;
    HoldPause();
    // A result recorded since the last pass is acted on before the ad's clock advances.
    if (m_Shown->Closing) {
        Close(*m_Shown->Closing);
        return;
    }
    m_Shown->Seconds += app.GetTime().UnscaledDeltaTime();
    if (m_Shown->Kind == AdKind::Interstitial) {
        m_Overlay.UpdateInterstitial(m_Settings.InterstitialCloseSeconds - m_Shown->Seconds);
        return;
    }
    const float length = m_Settings.VideoSeconds;
    // Playing out only records the result; the ad stays up until Closing is set. With a length of
    // 10, 4 seconds in give a progress of 0.4 and 6 seconds left. A length of 0 ends on the first
    // pass, with progress set to 1 to avoid dividing by zero.
    if (!m_Shown->Ended && m_Shown->Seconds >= length) m_Shown->Ended = m_Settings.UntouchedResult;
    const float progress = length > 0 ? std::min(m_Shown->Seconds / length, 1.0f) : 1.0f;
    m_Overlay.UpdateRewarded(progress, length - m_Shown->Seconds, m_Shown->Ended);
}

void LocalAds::OnLateFrame(App&) {
    if (m_Shown) HoldPause();
}

}  // namespace Engine
