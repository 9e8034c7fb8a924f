#pragma once
// The bot between levels. An ad on screen it watches to the end and closes by
// its close button, as a person does (never the skip button). On the reward
// screen it claims (watching the video) or waits for the no-thanks button and
// declines, and now and then looks into the shop first, where it unlocks an
// item on a tab of its choice when it can pay the price; a claim whose video
// never comes is declined after a while. Its choices are drawn from a random
// source of its own, seeded by the run's seed and the level, so a run is the
// same every time and the game's own draws stay untouched.

#include <cstdint>
#include <functional>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace Brisklet {

class BotRewards {
public:
    using Tap = std::function<void(Engine::Vec2)>;

    // Acts while an ad, the reward screen or a screen it opened covers the
    // game. Returns whether it took the frame.
    bool Act(Engine::App& app, const Tap& tap);

private:
    enum class Choice { Claim, Decline, ShopThenDecline };

    bool ActInShop(Engine::App& app, const Tap& tap);
    bool ActOnRewardStep(Engine::App& app, const Tap& tap);
    bool ActOnChestStep(Engine::App& app, const Engine::Object& step, const Tap& tap);
    void Choose(Engine::App& app, int32_t level);

    int32_t m_Level = 0;  // the level the choice is for
    Choice m_Choice = Choice::Decline;
    bool m_Claimed = false;
    bool m_ShopSeen = false;
    enum class ShopStep { Tab, Unlock, Leave };
    ShopStep m_ShopStep = ShopStep::Tab;  // of the visit in progress
    int m_WaitFrames = 0;  // since the claim, for its video to come
    bool m_ChestAsked = false;  // the chest's video was asked for on this step
};

}  // namespace Brisklet
