#pragma once
// The reward step of the level-passed screen, as each of its variants shows
// it: the level's statistics and coin total, a pulsing claim button that
// multiplies the coins after a rewarded video, a no-thanks button that shows
// after a delay and takes the plain total (the delay runs only while the step
// shows and no ad is over it, so an interstitial does not use it up), a shop button that slides in,
// and the coin flight, after which the coins are credited and, 0.2 s later, the level-passed screen
// goes on. Once a claim or a decline has started the buttons are not interactable, so the coins are
// credited once per opening.
//
// Trace: "RewardVariantShown" (variant) when it opens, "CoinsClaimed" (total:
// the level's total, multiplier, coins: the balance after) when credited.

#include <cstdint>
#include <optional>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "game/ui/CoinsAnimation.h"
#include "game/ui/LevelStatsView.h"

namespace Brisklet {

class LevelPassedPanel;

class RewardStepPanel : public Engine::Component {
public:
    Engine::Handle<LevelStatsView> StatsPanel;
    Engine::Handle<Brisklet::CoinsAnimation> CoinsAnimation;
    Engine::Handle<Engine::Button> ClaimButton;
    Engine::Handle<Engine::Button> NoClaimButton;
    Engine::Handle<Engine::Button> ShopButton;
    Engine::Handle<Engine::Button> GunRoomButton;

    // Opens the step: statistics, pulses, the shop button's slide, the delay.
    void UpdatePanel();
    void ClaimClick();
    void NoThanksClick();
    // After a finished x3 video: triples the total and credits it. Returns the coins.
    int32_t ClaimX3();
    void SetButtonsActive(bool value);

    // The no-thanks delay: remote "m_NoThanksDelay", 1.5 s without one.
    static float NoClaimDelay();

protected:
    template <class Panel>
    static void DescribeStep(Engine::ComponentType<Panel>& type) {
        using Button = Engine::Handle<Engine::Button> Panel::*;
        type.Field("StatsPanel",
                   static_cast<Engine::Handle<LevelStatsView> Panel::*>(&Panel::StatsPanel))
            .Field("CoinsAnimation", static_cast<Engine::Handle<Brisklet::CoinsAnimation> Panel::*>(
                                         &Panel::CoinsAnimation))
            .Field("ClaimButton", static_cast<Button>(&Panel::ClaimButton))
            .Field("NoClaimButton", static_cast<Button>(&Panel::NoClaimButton))
            .Field("ShopButton", static_cast<Button>(&Panel::ShopButton))
            .Field("GunRoomButton", static_cast<Button>(&Panel::GunRoomButton));
    }
    // Whether the claim and decline cancel the screen's automatic openings.
    virtual bool CancelsAutoOpenings() const { return true; }
    virtual const char* VariantName() const = 0;
    // Asks for the claim's rewarded video.
    virtual void RequestClaimVideo();
    // What the variant adds to the opening.
    virtual void OnOpened() {}
    // What the variant does every frame while it shows.
    virtual void OnStepFrame() {}

    // Plays the coin flight; when it lands, credits coins (the level's total
    // times the multiplier) and goes on.
    void Credit(int32_t total, int32_t multiplier, int32_t coins);
    void ResetClaimButton();
    LevelPassedPanel* Owner();

    void OnCreate() override;
    void OnFrame() final;

private:
    void SlideShopButton();
    void CountNoClaimDelay();

    Engine::TweenHandle _claimTween;
    Engine::TweenSequence _shopMoveTween;
    Engine::TweenHandle _shopScaleTween;
    std::optional<double> m_NoClaimWaited;  // seconds counted towards the no-thanks delay
    Engine::Handle<LevelPassedPanel> _levelPassedPanel;
    Engine::Subscription m_ClaimClicked;
    Engine::Subscription m_NoClaimClicked;
    Engine::Subscription m_ShopClicked;
    Engine::Subscription m_GunRoomClicked;
};

}  // namespace Brisklet
