/*
 * Runs the steps after a won level as a small state machine: Main, then optionally GunUnlock and
 * ChestOpen, then the next level. UpdatePanel enters at Main and schedules the automatic opening
 * of the shop or the gun room; ProgressPanel makes each later move. Every move goes through
 * SetState, which stores the step, arranges the sub-panels and then notifies listeners. The Main
 * step has four variants, chosen from the level and the configuration.
 */
#include "game/ui/LevelPassedPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"
#include "game/services/ConfettiManager.h"
#include "game/services/RateusManager.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

constexpr float ShopOpenSeconds = 1.5f;
constexpr float GunRoomOpenSeconds = 2.75f;

const char* NameOf(LevelPassedPanelState state) {
    switch (state) {
        case LevelPassedPanelState::Main:
            return "Main";
        case LevelPassedPanelState::GunUnlock:
            return "GunUnlock";
        case LevelPassedPanelState::ChestOpen:
            return "ChestOpen";
    }
    return "Unknown";
}

// Null both when the wrapper is unset and when it has no inner panel, so callers need a single
// check.
RewardStepPanel* InnerOf(const Engine::Handle<PraisedLevelPassedPanel>& panel) {
    return panel ? panel->ActualPanel.Get() : nullptr;
}

}  // namespace

void LevelPassedPanel::Describe(Engine::ComponentType<LevelPassedPanel>& type) {
    type.Field("SpinMainPanel", &LevelPassedPanel::SpinMainPanel)
        .Field("BonusPanel", &LevelPassedPanel::BonusPanel)
        .Field("LightMainPanel", &LevelPassedPanel::LightMainPanel)
        .Field("MainPanel", &LevelPassedPanel::MainPanel)
        .Field("ChestOpenPanel", &LevelPassedPanel::ChestOpenPanel)
        .Field("Backdrop", &LevelPassedPanel::Backdrop)
        .Field("Chests", &LevelPassedPanel::Chests);
}

void LevelPassedPanel::OnCreate() {
    // The screen being built: its first state, untraced, as the opening will trace it.
    _state = LevelPassedPanelState::Main;
    OnStateChanged();
    StateChanged.Raise();
}

void LevelPassedPanel::OnDisable() {
    // This also runs when the shop or the gun room covers the screen, as GuiManager deactivates
    // the object then.
    if (ConfettiManager* confetti = ConfettiManager::Instance()) confetti->ResetConfettis();
}

bool LevelPassedPanel::IsBonusLevel() const {
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentLevel && game->CurrentLevel->IsBonusLevel();
}

bool LevelPassedPanel::IsSpinAvailable() {
    // A missing, zero or negative interval turns the spin off. This check must come before the
    // interval is used as a divisor.
    const auto value = Config::Instance().GetSpinInterval();
    return value && *value > 0;
}

int32_t LevelPassedPanel::SpinInterval() {
    return Config::Instance().GetSpinInterval().value_or(1);
}

bool LevelPassedPanel::IsLightEndLevel() {
    return Config::Instance().GetLightEndLevel().value_or(true);
}

float LevelPassedPanel::LightEndLevelDelay() {
    return Config::Instance().GetLightEndDelay().value_or(1.0f);
}

bool LevelPassedPanel::IsSpinAvailableForCurrentLevel() const {
    if (!IsSpinAvailable()) return false;
    // With an interval of 5 the spin comes at levels 1, 6 and 11: for 6, (6 - 1) % 5 is 0. An
    // interval of 1 gives it at every level.
    return (static_cast<int64_t>(Registry::CurrentLevelNo()) - 1) % SpinInterval() == 0;
}

void LevelPassedPanel::SetState(LevelPassedPanelState state) {
    // Stored first because code reached from the next calls reads it back: GuiManager checks
    // State() to decide on the coin counter.
    _state = state;
    GetApp().GetTrace().Write("LevelPassedStateChanged", {{"state", NameOf(state)}});
    OnStateChanged();
    StateChanged.Raise();
}

void LevelPassedPanel::HideSteps() {
    Extensions::ShowObject(SpinMainPanel, false);
    Extensions::ShowObject(BonusPanel, false);
    Extensions::ShowObject(LightMainPanel, false);
    Extensions::ShowObject(MainPanel, false);
    Extensions::ShowObject(ChestOpenPanel, false);
}

void LevelPassedPanel::OnStateChanged() {
    switch (_state) {
        case LevelPassedPanelState::Main:
            // ChestOpen switches the backdrop off, so Main has to bring it back for the next
            // level.
            if (Backdrop) Backdrop->SetActive(true);
            ShowMainVariant();
            Extensions::ShowObject(ChestOpenPanel, false);
            break;
        case LevelPassedPanelState::GunUnlock:
            HideSteps();
            // This covers the main screens, so the panel's own object is deactivated while its
            // state stays GunUnlock.
            if (GuiManager* gui = GuiManager::Instance()) gui->OpenGunUnlock();
            break;
        case LevelPassedPanelState::ChestOpen:
            HideSteps();
            if (Backdrop) Backdrop->SetActive(false);
            Extensions::ShowObject(ChestOpenPanel, true);
            if (ChestOpenPanel) ChestOpenPanel->UpdatePanel();
            break;
    }
}

void LevelPassedPanel::ShowMainVariant() {
    const bool bonus = IsBonusLevel();
    // Each flag excludes the ones before it, so exactly one variant is shown. A bonus level that
    // also falls on a spin turn shows the bonus panel.
    const bool spin = !bonus && IsSpinAvailableForCurrentLevel();
    const bool light = !bonus && !spin && IsLightEndLevel();
    const bool classic = !bonus && !spin && !light;
    Extensions::ShowObject(SpinMainPanel, spin);
    Extensions::ShowObject(BonusPanel, bonus);
    Extensions::ShowObject(LightMainPanel, light);
    Extensions::ShowObject(MainPanel, classic);
    if (!GameManager::Instance()) return;  // the screen is being built, not opened
    if (bonus && BonusPanel) BonusPanel->UpdatePanel();
    if (spin && SpinMainPanel) SpinMainPanel->UpdatePanel();
    if (light && LightMainPanel) LightMainPanel->UpdatePanel();
    if (classic && MainPanel) MainPanel->UpdatePanel();
}

void LevelPassedPanel::UpdatePanel() {
    SetState(LevelPassedPanelState::Main);
    RateusManager::Instance().CheckRateus();
    if (ConfettiManager* confetti = ConfettiManager::Instance()) {
        confetti->ResetConfettis();
        confetti->StartConfetti();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySuccessSound();
    // A delay left from an earlier opening would otherwise fire during this one.
    KillAutoTweens();
    const GameManager* game = GameManager::Instance();
    // The shop goes first: when it is due, the gun room is not scheduled, so the two never open
    // over each other from here.
    if (game && game->IsShopAutoOpen()) {
        _shopOpenTween = Engine::Tweens::Of(GetApp()).DelayedCall(ShopOpenSeconds, [] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OnShopPressed();
            // Recorded when the delay fires, not when it is set, so a killed delay leaves the mark
            // unset.
            Registry::SetShopAutoOpenOnce(true);
        });
    } else if (IsGunRoomAvailableForCurrentLevel()) {
        _gunRoomOpenTween = Engine::Tweens::Of(GetApp()).DelayedCall(GunRoomOpenSeconds, [this] {
            const GameManager* now = GameManager::Instance();
            GuiManager* gui = GuiManager::Instance();
            // By the time the 2.75 seconds are over the player may have continued, so the game
            // state and the step are checked afresh; the room opens only if Main is still current.
            if (now && gui && now->GameState() == GameState::LevelPassed &&
                _state == LevelPassedPanelState::Main)
                gui->OpenGunRoom();
        });
    }
}

void LevelPassedPanel::KillAutoTweens() {
    _shopOpenTween.Kill();
    _gunRoomOpenTween.Kill();
}

void LevelPassedPanel::GoToNextLevel() {
    if (GuiManager* gui = GuiManager::Instance()) gui->OnLevelPassedClicked();
}

void LevelPassedPanel::ProgressPanel() {
    if (IsBonusLevel()) return GoToNextLevel();
    // A configured spin selects the light flow for all non-bonus levels, not just those where the
    // spin comes up. In the light flow the chest step is taken only when IsChestOpen says so;
    // otherwise it is always part of the sequence.
    const bool light = IsLightEndLevel() || IsSpinAvailable();
    switch (_state) {
        case LevelPassedPanelState::Main:
            if (IsGunUnlocked()) return SetState(LevelPassedPanelState::GunUnlock);
            if (!light) return SetState(LevelPassedPanelState::ChestOpen);
            [[fallthrough]];
        case LevelPassedPanelState::GunUnlock:
            // Reached from GunUnlock, or from Main in the light flow with no gun to reveal. With
            // light set and no chest due, either path ends in the next level.
            if (!light || IsChestOpen()) return SetState(LevelPassedPanelState::ChestOpen);
            return GoToNextLevel();
        case LevelPassedPanelState::ChestOpen:
            return GoToNextLevel();
    }
}

int32_t LevelPassedPanel::ClaimX3() {
    // The bonus check comes first, as in ShowMainVariant, so a bonus level claims from its own
    // panel even when the light ending is on. A missing panel claims nothing and gives 0.
    RewardStepPanel* panel = IsBonusLevel()      ? InnerOf(BonusPanel)
                             : IsLightEndLevel() ? InnerOf(LightMainPanel)
                                                 : MainPanel.Get();
    return panel ? panel->ClaimX3() : 0;
}

int32_t LevelPassedPanel::ClaimSpinReward() {
    // A null inner panel passes through the cast as null, so an unset panel and one of another
    // type both give 0.
    auto* spin = dynamic_cast<ActualSpinMainLevelPassedPanel*>(InnerOf(SpinMainPanel));
    return spin ? spin->Claim() : 0;
}

}  // namespace Brisklet
