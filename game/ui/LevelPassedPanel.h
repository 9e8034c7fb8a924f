#pragma once
// The level-passed screen's controller. Each visit starts in the Main step,
// which shows one reward variant: the bonus one after a bonus level, the spin
// one on the levels the remote spin interval picks, else the light one (or the
// classic one when the remote "m_LightEndLevel" is off). Every assignment of
// State raises StateChanged, which the GUI manager follows for the coin
// counter and the settings button. When the variant has credited the coins
// the screen goes on: to the gun-unlock step in the gun room when the next
// gun comes with the next level, to the chest step (always in the classic
// arrangement, only with a full chest in the light one), then to the next
// level. The shop opens by itself once per installation when the remote
// switch asks and the coins cover the unlock price; the gun room opens by
// itself after every "m_GunRoomInterval" levels while the next gun is not one
// level away, unless the player has left the reward step by then.
//
// Trace: "LevelPassedStateChanged" (state) on every assignment.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/ChestOpenLevelPassedPanel.h"
#include "game/ui/PraisedLevelPassedPanel.h"
#include "game/ui/RewardVariants.h"
#include "game/ui/UnlockProgress.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

enum class LevelPassedPanelState : int32_t { Main = 0, GunUnlock = 1, ChestOpen = 2 };

class LevelPassedPanel : public Engine::Component {
public:
    Engine::Handle<PraisedLevelPassedPanel> SpinMainPanel;
    Engine::Handle<PraisedLevelPassedPanel> BonusPanel;
    Engine::Handle<PraisedLevelPassedPanel> LightMainPanel;
    Engine::Handle<MainLevelPassedPanel> MainPanel;
    Engine::Handle<ChestOpenLevelPassedPanel> ChestOpenPanel;
    // The dimming behind the reward step; the chest step shows its chest stage instead.
    Engine::Handle<Engine::Object> Backdrop;
    // The chest designs, in rotation order.
    std::vector<ChestItem> Chests;

    Engine::Event<> StateChanged;

    static void Describe(Engine::ComponentType<LevelPassedPanel>& type);

    LevelPassedPanelState State() const { return _state; }
    // Enters the state, then raises StateChanged; on every assignment, also of
    // the state already held.
    void SetState(LevelPassedPanelState state);

    // Entry point when the screen opens.
    void UpdatePanel();
    // The step is done: on to the next.
    void ProgressPanel();
    // After a finished x3 video: the variant on screen claims. Returns the coins.
    int32_t ClaimX3();
    // After a finished spin video: the spin variant claims. Returns the coins.
    int32_t ClaimSpinReward();
    // Cancels the pending automatic openings of the shop and the gun room.
    void KillAutoTweens();

    bool IsBonusLevel() const;
    static bool IsSpinAvailable();
    static int32_t SpinInterval();
    static bool IsLightEndLevel();
    static float LightEndLevelDelay();
    // The spin variant's levels: (N - 1) mod SpinInterval is 0, N the passed level.
    bool IsSpinAvailableForCurrentLevel() const;

    // Progress queries (LevelPassedPanelProgress.cpp), for the registry's level
    // number at the moment of the call.
    ChestOpenStatus GetChestOpenStatus() const;
    // The chest is full now.
    bool IsChestOpen() const;
    // The design of a status, or none when there are no designs.
    const ChestItem* ChestDesign(const ChestOpenStatus& status) const;
    GunUnlockStatus GetGunUnlockStatus() const;
    // The next gun's unlock level is the level number now.
    bool IsGunUnlocked() const;
    static bool IsGunRoomAvailable();
    static int32_t GunRoomInterval();
    static int32_t ChestSkinInterval();
    // The gun room opens by itself after levels 1, 1 + interval, ... while the
    // next gun is not one level away.
    bool IsGunRoomAvailableForCurrentLevel() const;
    // The player's guns as the progress queries see them.
    static std::vector<GunProgressEntry> GunProgressEntries();

protected:
    void OnCreate() override;
    // The screen's effects end with it, however soon it closes.
    void OnDisable() override;

private:
    void OnStateChanged();
    void ShowMainVariant();
    void HideSteps();
    void GoToNextLevel();

    LevelPassedPanelState _state = LevelPassedPanelState::Main;
    Engine::TweenHandle _shopOpenTween;
    Engine::TweenHandle _gunRoomOpenTween;
};

}  // namespace Brisklet
