/*
 * Runs one reward step of the level-passed screen. UpdatePanel opens it: buttons on, statistics
 * loaded, tweens started and the no-thanks delay armed, which OnFrame then counts down.
 * NoThanksClick pays the plain total, while ClaimClick only asks for the video and ClaimX3 pays
 * the tripled total. Both payments go through Credit, which locks the buttons, pays once the coin
 * animation is over and then moves the owning LevelPassedPanel on. StatsPanel's Total is the
 * amount they share.
 */
#include "game/ui/RewardStepPanel.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/services/Ads.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Config.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LevelPassedPanel.h"

namespace Brisklet {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;
constexpr float HandOverSeconds = 0.2f;

// Loops without end, so the caller has to keep the handle to be able to kill it.
Engine::TweenHandle Pulse(Engine::Tweens& tweens, Engine::Object& object) {
    return tweens.LocalScale(&object, Engine::Vec3(PulseScale, PulseScale, 1), PulseSeconds)
        .SetLoops(-1, Engine::LoopType::BackAndForth);
}

// Goes through the whole subtree, because a button's label may sit at any depth below it; objects
// without text are only passed through.
void Recolour(Engine::Object& object, Engine::Color colour) {
    if (auto* text = object.GetComponent<Engine::Text>()) text->Tint = colour;
    for (Engine::Object* child : object.Children()) Recolour(*child, colour);
}

}  // namespace

void RewardStepPanel::OnCreate() {
    if (CoinsAnimation) CoinsAnimation->GetObject().SetActive(false);
    if (ClaimButton) m_ClaimClicked = ClaimButton->Clicked().Subscribe([this] { ClaimClick(); });
    if (NoClaimButton)
        m_NoClaimClicked = NoClaimButton->Clicked().Subscribe([this] { NoThanksClick(); });
    if (ShopButton)
        m_ShopClicked = ShopButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OnShopPressed();
        });
    if (GunRoomButton)
        m_GunRoomClicked = GunRoomButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OpenGunRoomClicked();
        });
}

LevelPassedPanel* RewardStepPanel::Owner() {
    // Found on first use and kept in a handle; if that handle goes empty the search runs again.
    // The result can be null, so callers check it.
    if (!_levelPassedPanel)
        _levelPassedPanel = GetObject().GetComponentInParent<LevelPassedPanel>(true);
    return _levelPassedPanel.Get();
}

// Asked on every frame of the wait, so a changed setting takes effect while it is running.
float RewardStepPanel::NoClaimDelay() {
    return Config::Instance().GetNoThanksDelay().value_or(1.5f);
}

void RewardStepPanel::UpdatePanel() {
    GetApp().GetTrace().Write("RewardVariantShown", {{"variant", VariantName()}});
    // Credit leaves the buttons disabled, so a step that is opened again must wake them.
    SetButtonsActive(true);
    GameManager* game = GameManager::Instance();
    // Loading also replaces Total, which ClaimX3 may have left tripled.
    if (StatsPanel && game && game->CurrentLevel) StatsPanel->Load(game->CurrentLevel->LevelStats);
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    // The old pulse may have stopped in mid-swing; the new one has to start from scale 1.
    ResetClaimButton();
    if (ClaimButton) _claimTween = Pulse(tweens, ClaimButton->GetObject());
    SlideShopButton();
    // An empty value means no wait is running, while 0 starts one. Without a no-thanks button it
    // stays empty.
    m_NoClaimWaited.reset();
    if (NoClaimButton) {
        NoClaimButton->GetObject().SetActive(false);
        m_NoClaimWaited = 0;
    }
    OnOpened();
}

void RewardStepPanel::OnFrame() {
    CountNoClaimDelay();
    OnStepFrame();
}

// Real time while the step is on the screen (this runs only then), and none
// while an ad covers it.
void RewardStepPanel::CountNoClaimDelay() {
    if (!m_NoClaimWaited) return;
    if (const Engine::Ads* ads = Engine::Ads::Current(); ads && ads->IsShowing()) return;
    *m_NoClaimWaited += GetApp().GetTime().UnscaledDeltaTime();
    if (*m_NoClaimWaited < NoClaimDelay()) return;
    // Emptied so that later frames return at the first check and the button is switched on just
    // once.
    m_NoClaimWaited.reset();
    if (NoClaimButton) NoClaimButton->GetObject().SetActive(true);
}

void RewardStepPanel::SlideShopButton() {
    _shopMoveTween.Kill();
    _shopScaleTween.Kill();
    auto* rect =
        ShopButton ? ShopButton->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return;
    Engine::Object& object = ShopButton->GetObject();
    object.GetTransform().SetLocalScale(Engine::Vec3(1));
    const float width = rect->SizeDelta.x;
    // With a width of 200 the button starts at x -200 and slides to 100, half its width.
    rect->AnchoredPosition.x = -width;
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    _shopMoveTween = tweens.CreateSequence();
    // The pulse starts only when the slide is over, 1 s in, and has its own handle so that the
    // next opening can kill it separately.
    _shopMoveTween.AppendInterval(0.5f)
        .Append(Plumtide::RectTransformExtensions::TweenAnchorPosX(*rect, width / 2, 0.5f))
        .AppendCallback([this, &tweens, handle = Engine::Handle<Engine::Object>(&object)] {
            if (handle) _shopScaleTween = Pulse(tweens, *handle);
        });
    _shopMoveTween.SetTarget(&object);
}

void RewardStepPanel::ResetClaimButton() {
    // Killing the tween leaves the scale wherever the pulse was, so it is set back to 1 by hand.
    _claimTween.Kill();
    if (ClaimButton) ClaimButton->GetObject().GetTransform().SetLocalScale(Engine::Vec3(1));
}

void RewardStepPanel::SetButtonsActive(bool value) {
    for (const auto* button : {&ClaimButton, &NoClaimButton, &ShopButton, &GunRoomButton})
        if (*button) (*button)->Interactable = value;
    // The claim button's colours serve both labels, so without it nothing is recoloured, though
    // the other buttons have still been switched.
    if (!ClaimButton) return;
    const Engine::Color colour = value ? ClaimButton->NormalColor : ClaimButton->DisabledColor;
    for (const auto* button : {&ClaimButton, &NoClaimButton})
        if (*button) Recolour((*button)->GetObject(), colour);
}

void RewardStepPanel::RequestClaimVideo() {
    if (GameManager* game = GameManager::Instance()) game->WatchRewardedAndGet3x();
}

void RewardStepPanel::ClaimClick() {
    // The owner's automatic tweens are stopped before the video is requested, so they do not run
    // on behind it.
    if (CancelsAutoOpenings())
        if (LevelPassedPanel* owner = Owner()) owner->KillAutoTweens();
    RequestClaimVideo();
}

void RewardStepPanel::NoThanksClick() {
    if (CancelsAutoOpenings())
        if (LevelPassedPanel* owner = Owner()) owner->KillAutoTweens();
    // Without a statistics panel the credit is 0, but the step still moves on.
    const int32_t total = StatsPanel ? StatsPanel->Total : 0;
    Credit(total, 1, total);
}

int32_t RewardStepPanel::ClaimX3() {
    if (!StatsPanel) return 0;
    // Read before UpdateTotal changes it in place: a total of 120 is traced as 120 with multiplier
    // 3, and 360 is paid.
    const int32_t total = StatsPanel->Total;
    StatsPanel->UpdateTotal(3);
    Credit(total, 3, StatsPanel->Total);
    return StatsPanel->Total;
}

// Only coins is paid; total and multiplier go to the trace alone.
void RewardStepPanel::Credit(int32_t total, int32_t multiplier, int32_t coins) {
    // Locked before the animation starts, so a second tap cannot credit the same total again.
    SetButtonsActive(false);
    ResetClaimButton();
    // Captures the amounts by value, because it may run long after Credit has returned.
    const auto credit = [this, total, multiplier, coins] {
        GameManager* game = GameManager::Instance();
        if (!game) return;
        game->UpdateCoinsDiff(coins, true);
        // The traced "coins" is the game's CoinCount read after the update, not the amount just
        // paid.
        GetApp().GetTrace().Write(
            "CoinsClaimed",
            {{"total", total}, {"multiplier", multiplier}, {"coins", game->CoinCount}});
        // The owner is held by handle, since it may be gone when the 0.2 s are over.
        Engine::Tweens::Of(GetApp()).DelayedCall(
            HandOverSeconds, [owner = Engine::Handle<LevelPassedPanel>(Owner())] {
                if (owner) owner->ProgressPanel();
            });
    };
    // With no animation to wait for, the coins are paid at once.
    if (!CoinsAnimation) return credit();
    CoinsAnimation->PlayAnimation().OnComplete(credit);
}

}  // namespace Brisklet
