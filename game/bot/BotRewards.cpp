#include "game/bot/BotRewards.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/services/Ads.h"
#include "game/bot/BotButtons.h"

namespace Brisklet {
namespace {

// The close buttons of the ads, as the screen shows them when the ad is over.
constexpr std::array AdCloseButtons = {"Ads/Interstitial/Card/CloseButton",
                                       "Ads/Rewarded/EndCard/CloseButton"};

}  // namespace

bool BotRewards::Act(Engine::App& app, const Tap& tap) {
    const Engine::Ads* ads = Engine::Ads::Current();
    if (!ads || !ads->IsShowing()) return false;
    for (const char* path : AdCloseButtons)
        if (const auto at = ButtonPoint(app.GetScene().FindByPath(path))) {
            tap(*at);
            break;
        }
    return true;
}

}  // namespace Brisklet
