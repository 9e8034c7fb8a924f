#pragma once
// The single place where gameplay events leave the game: each send operation
// decides which outside services receive the event, under which name and with
// which parameters. "Level" is always the stored current level number; a bonus
// level is one for which the current level says IsBonusLevel.
//
// Social events go out only while the social client is initialised; the
// publisher's are sent regardless, except the test name, which sends nothing
// unless the social client is initialised and the name is set. Level events
// without a current level are not sent at all.
//
// A persistent service: Instance(app) creates the object "Analytics" when there
// is none; a second instance destroys itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/Ads.h"
#include "game/core/GameTypes.h"

namespace Engine {
class App;
}  // namespace Engine

namespace Brisklet {

class Analytics : public Engine::Component {
public:
    static Analytics& Instance(Engine::App& app);
    static Analytics* Existing() { return m_Instance; }

    void SendStartLevel();
    void SendRetryLevelEvent(int32_t retryLevel);
    void SendPassLevel();
    void SendFailLevel();
    void SendBonusFailLevel();
    void SendBonusRestartLevel();
    void SendBonusSkipLevel();
    void SendInterstitial();
    void SendRewardedShown(std::string_view rewardType);
    void SendRewardedGivenResult(RewardReason rewardReason, Engine::RewardedResult result);
    void SendRewardedGiven(RewardReason rewardReason);
    void SendGiftBoxOpen(int32_t counter);
    void SendShopOpen();
    void SendShopClose();
    void SendShopItemBuy(std::string_view category, std::string_view subCategory,
                         std::string_view item);
    void SendRateSubmit(int32_t rating);
    void SendRateCancel();
    void SendTestName();

    int32_t RetryLevelCounter() const { return m_RetryLevelCounter; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    // Reports an activation once the social client is up, initialising it first if needed.
    void StartSocialClient();
    bool IsBonusLevel() const;

    static inline Analytics* m_Instance = nullptr;
    int32_t m_RetryLevelCounter = 0;
    float m_LevelStartTime = 0;
    float m_ShopStartTime = 0;
};

}  // namespace Brisklet
