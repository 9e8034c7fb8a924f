#pragma once
// The chest step of the level-passed screen. Filling: the bar runs from the
// chest's fill before the level to after it; a chest that is not full hands
// over by itself. Offer: a full chest shakes and offers opening by video or
// losing it. Reward shown: the opened chest shows the gift turning in it, then
// sinks away, and the equip (opens the shop) and next buttons come. Taps are
// taken once: from an accepted open or lose-it until the step hands over.
//
// Trace: "ChestProgress" (from, to, full) on every entry, "ChestOpened" (item)
// when a gift is shown in the chest.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Chest.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class LevelPassedPanel;

class ChestOpenLevelPassedPanel : public Engine::Component {
public:
    // Where the reward model sits in the opened chest of the authored designs.
    static constexpr Engine::Vec3 RewardPosition{0.4318f, 0.46f, 0.7479f};
    static constexpr Engine::Vec3 RewardRotation{0, 30, 0};
    static constexpr float RewardScale = 0.3f;
    static constexpr const char* StageName = "ChestStage";

    Engine::Handle<Engine::Object> ProgressBar;
    Engine::Handle<Engine::Image> ProgressImage;
    Engine::Handle<Engine::Text> PercentageText;
    Engine::Handle<Engine::Button> OpenButton;
    Engine::Handle<Engine::Button> LoseItButton;
    Engine::Handle<Engine::Button> EquipButton;
    Engine::Handle<Engine::Button> NextButton;
    Engine::Handle<Engine::RectTransform> ChestImage;
    // Where chest models are made; without one, "ChestParent" of the scene's
    // chest stage (StageName), which is up exactly while this step is.
    Engine::Handle<Engine::Object> ChestParent;
    // The sound of a chest opening; optional.
    std::string ChestOpenSound = "ChestOpen";

    static void Describe(Engine::ComponentType<ChestOpenLevelPassedPanel>& type);

    // Entered by the level-passed screen.
    void UpdatePanel();
    // The gift video was watched and this item granted: open the chest with it.
    void OpenChest(const std::string& itemName, const std::string& previewPrefab);

    void OpenClick();
    void LoseItClick();
    void NextClick();
    void EquipClick();

    Chest* CurrentChest() const { return _chest.Get(); }
    Engine::Object* CurrentReward() const { return _reward.Get(); }
    bool IsInputDisabled() const { return _inputDisabled; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Object* Stage();
    void SetFill(float value);
    void ShowBar(bool shown);
    void ShowButtons(bool offer, bool reward);
    void OfferOpening();
    void ProgressLevelPassedPanel();
    Engine::Sequence EndOfOpening(float delay);

    Engine::Handle<LevelPassedPanel> _levelPassedPanel;
    Engine::Handle<Engine::Object> _stage;
    Engine::Handle<Chest> _chest;
    bool _inputDisabled = false;
    Engine::TweenHandle _openTween;
    Engine::Handle<Engine::Object> _reward;
    Engine::TweenHandle _rewardTween;
    bool _waitShopCloseToProgress = false;
    Engine::TweenSequence _fillTween;
    Engine::TweenHandle _sinkTween;
    Engine::SequenceHandle _openingSequence;
    Engine::Subscription m_ShopStateChanged;
    Engine::Subscription m_Clicks[4];
};

}  // namespace Brisklet
