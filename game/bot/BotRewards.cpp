#include "game/bot/BotRewards.h"

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/services/Ads.h"
#include "game/bot/BotButtons.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace Brisklet {
namespace {

// The close buttons of the ads, as the screen shows them when the ad is over.
constexpr std::array AdCloseButtons = {"Ads/Interstitial/Card/CloseButton",
                                       "Ads/Rewarded/EndCard/CloseButton"};
// The screens the reward screen opens, with the buttons that leave them; the
// rating question first, over them all: three stars (no store page), then submit.
constexpr std::array CoveringScreens = {
    "Canvas/Rateus/Card/SubmitButton", "Canvas/Rateus/Card/Stars/Star3", "Canvas/Shop/ExitButton",
    "Canvas/GunRoom/GunUnlockPanel/EquipButton", "Canvas/GunRoom/ExitButton"};
// The shop screen, and the tabs a visit picks from.
constexpr const char* Shop = "Canvas/Shop";
constexpr std::array ShopTabs = {"Tabs/WeaponTab", "Tabs/CharacterTab", "Tabs/CrosshairTab"};
// The chest step: a gift shown goes on; a full chest is opened by video, or
// lost when no video comes.
constexpr const char* ChestStep = "Canvas/LevelPassed/ChestOpenPanel";
// The reward step of each variant.
constexpr std::array RewardSteps = {
    "Canvas/LevelPassed/LightMainPanel/ActualPanel", "Canvas/LevelPassed/SpinMainPanel/ActualPanel",
    "Canvas/LevelPassed/BonusPanel/ActualPanel", "Canvas/LevelPassed/MainPanel"};
// Frames a claim waits for its video before the bot declines instead.
constexpr int VideoWaitFrames = 120;
// Of a hundred levels, how many it claims on, and how many it looks into the shop on.
constexpr int32_t ClaimPercent = 55;
constexpr int32_t ShopPercent = 10;

std::optional<Engine::Vec2> PointOf(Engine::App& app, const Engine::Object& step,
                                    const char* button) {
    return ButtonPoint(step.Find(button));
}

}  // namespace

bool BotRewards::Act(Engine::App& app, const Tap& tap) {
    if (const Engine::Ads* ads = Engine::Ads::Current(); ads && ads->IsShowing()) {
        for (const char* path : AdCloseButtons)
            if (const auto at = ButtonPoint(app.GetScene().FindByPath(path))) {
                tap(*at);
                break;
            }
        return true;
    }
    if (ActInShop(app, tap)) return true;
    for (const char* path : CoveringScreens)
        if (const auto at = ButtonPoint(app.GetScene().FindByPath(path))) {
            tap(*at);
            return true;
        }
    const GameManager* game = GameManager::Instance();
    if (!game || game->GameState() != GameState::LevelPassed) return false;
    return ActOnRewardStep(app, tap);
}

void BotRewards::Choose(Engine::App& app, int32_t level) {
    m_Level = level;
    m_Claimed = false;
    m_ShopSeen = false;
    m_WaitFrames = 0;
    Engine::Random random(app.GetRandom().Seed() * 1000003u + static_cast<uint64_t>(level));
    const int32_t draw = random.Range(0, 100);
    m_Choice = draw < ClaimPercent                 ? Choice::Claim
               : draw < ClaimPercent + ShopPercent ? Choice::ShopThenDecline
                                                   : Choice::Decline;
}

bool BotRewards::ActInShop(Engine::App& app, const Tap& tap) {
    const Engine::Object* shop = app.GetScene().FindByPath(Shop);
    if (!shop || !shop->ActiveInHierarchy()) {
        m_ShopStep = ShopStep::Tab;
        return false;
    }
    if (m_ShopStep == ShopStep::Tab) {
        Engine::Random random(app.GetRandom().Seed() * 7919u + static_cast<uint64_t>(m_Level));
        const char* tab = ShopTabs[static_cast<std::size_t>(random.Range(0, ShopTabs.size()))];
        const auto at = ButtonPoint(shop->Find(tab));
        if (!at) return true;  // still coming in
        tap(*at);
        m_ShopStep = ShopStep::Unlock;
        return true;
    }
    if (m_ShopStep == ShopStep::Unlock) {
        m_ShopStep = ShopStep::Leave;
        const GameManager* game = GameManager::Instance();
        const auto at = ButtonPoint(shop->Find("Bottom/UnlockItemButton"));
        if (game && at && Registry::CoinCount() >= game->GetUnlockRandomPrice()) {
            tap(*at);
            return true;
        }
    }
    return false;  // done: its exit button is tapped as any covering screen's
}

bool BotRewards::ActOnChestStep(Engine::App& app, const Engine::Object& step, const Tap& tap) {
    if (const auto at = PointOf(app, step, "NextButton")) {
        tap(*at);
        return true;
    }
    if (!PointOf(app, step, "OpenButton")) return true;  // filling, or opening
    if (!m_ChestAsked) {
        m_ChestAsked = true;
        m_WaitFrames = 0;
        tap(*PointOf(app, step, "OpenButton"));
        return true;
    }
    if (++m_WaitFrames < VideoWaitFrames) return true;
    if (const auto at = PointOf(app, step, "LoseItButton")) tap(*at);
    return true;
}

bool BotRewards::ActOnRewardStep(Engine::App& app, const Tap& tap) {
    if (const Engine::Object* chest = app.GetScene().FindByPath(ChestStep);
        chest && chest->ActiveInHierarchy())
        return ActOnChestStep(app, *chest, tap);
    m_ChestAsked = false;
    const Engine::Object* step = nullptr;
    for (const char* path : RewardSteps) {
        const Engine::Object* found = app.GetScene().FindByPath(path);
        if (found && found->ActiveInHierarchy()) step = found;
    }
    // The praise before the step, or the step gone: wait.
    if (!step) return true;
    if (Registry::CurrentLevelNo() != m_Level) Choose(app, Registry::CurrentLevelNo());
    if (m_Choice == Choice::ShopThenDecline && !m_ShopSeen) {
        if (const auto at = PointOf(app, *step, "ShopButton")) {
            m_ShopSeen = true;
            tap(*at);
        }
        return true;
    }
    if (m_Choice == Choice::Claim && !m_Claimed) {
        if (const auto at = PointOf(app, *step, "ClaimButton")) {
            m_Claimed = true;
            tap(*at);
        }
        return true;
    }
    // After a claim the video comes, or it was not ready: then decline.
    if (m_Choice == Choice::Claim && ++m_WaitFrames < VideoWaitFrames) return true;
    if (const auto at = PointOf(app, *step, "NoClaimButton")) tap(*at);
    return true;
}

}  // namespace Brisklet
