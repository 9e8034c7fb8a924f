/*
 * Drives the chest step through tweens, one coroutine and button clicks. UpdatePanel resets what
 * an earlier entry left, makes the chest and starts the fill, whose last callback either offers
 * the opening or hands over to the owning screen. OpenChest places the gift and starts
 * EndOfOpening, which frees the gift from the chest, lets the chest sink and shows the last
 * buttons. Each way out goes through ProgressLevelPassedPanel. Later steps may run after objects
 * are gone, so they check their handles first.
 */
#include "game/ui/ChestOpenLevelPassedPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/render/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LevelPassedPanel.h"
#include "game/ui/UnlockProgress.h"

namespace Brisklet {
namespace {

constexpr float FillDelay = 0.5f;
constexpr float FillSeconds = 1;
constexpr float FullPause = 0.5f;
constexpr float PartPause = 0.2f;
constexpr float OpeningSeconds = 1.5f;

}  // namespace

void ChestOpenLevelPassedPanel::Describe(Engine::ComponentType<ChestOpenLevelPassedPanel>& type) {
    type.Field("ProgressBar", &ChestOpenLevelPassedPanel::ProgressBar)
        .Field("ProgressImage", &ChestOpenLevelPassedPanel::ProgressImage)
        .Field("PercentageText", &ChestOpenLevelPassedPanel::PercentageText)
        .Field("OpenButton", &ChestOpenLevelPassedPanel::OpenButton)
        .Field("LoseItButton", &ChestOpenLevelPassedPanel::LoseItButton)
        .Field("EquipButton", &ChestOpenLevelPassedPanel::EquipButton)
        .Field("NextButton", &ChestOpenLevelPassedPanel::NextButton)
        .Field("ChestImage", &ChestOpenLevelPassedPanel::ChestImage)
        .Field("ChestParent", &ChestOpenLevelPassedPanel::ChestParent)
        .Field("ChestOpenSound", &ChestOpenLevelPassedPanel::ChestOpenSound);
}

void ChestOpenLevelPassedPanel::OnCreate() {
    _levelPassedPanel = GetObject().GetComponentInParent<LevelPassedPanel>(true);
    // A button that is not set gets an empty subscription, so a template may leave it out.
    const auto bind = [](const Engine::Handle<Engine::Button>& button, auto click) {
        return button ? button->Clicked().Subscribe(click) : Engine::Subscription();
    };
    m_Clicks[0] = bind(OpenButton, [this] { OpenClick(); });
    m_Clicks[1] = bind(LoseItButton, [this] { LoseItClick(); });
    m_Clicks[2] = bind(EquipButton, [this] { EquipClick(); });
    m_Clicks[3] = bind(NextButton, [this] { NextClick(); });
}

Engine::Object* ChestOpenLevelPassedPanel::Stage() {
    // The chest stands in the scene's chest stage, outside the interface's template.
    if (!_stage)
        if (Engine::Object* stage = GetScene().FindByPath(StageName)) _stage = *stage;
    // A ChestParent set by the template is kept; the stage's own is looked up when there is none.
    if (_stage && !ChestParent)
        if (Engine::Object* parent = _stage->Find("ChestParent")) ChestParent = *parent;
    return _stage.Get();
}

void ChestOpenLevelPassedPanel::OnEnable() {
    if (Engine::Object* stage = Stage()) stage->SetActive(true);
}

void ChestOpenLevelPassedPanel::OnDisable() {
    if (Engine::Object* stage = Stage()) stage->SetActive(false);
}

void ChestOpenLevelPassedPanel::OnStart() {
    if (GuiManager* gui = GuiManager::Instance())
        m_ShopStateChanged = gui->OnShopStateChanged.Subscribe([this](bool opened) {
            // The shop can also close without EquipClick having opened it; the flag keeps such a
            // closing from advancing the screen.
            if (!opened && _waitShopCloseToProgress) ProgressLevelPassedPanel();
        });
}

void ChestOpenLevelPassedPanel::OnDestroy() {
    m_ShopStateChanged.Reset();
}

// The bar and its text change together here, both for the starting value and for each step of the
// fill tween.
void ChestOpenLevelPassedPanel::SetFill(float value) {
    if (ProgressImage) ProgressImage->FillAmount = value;
    if (PercentageText) PercentageText->Value = PercentText(value);
}

void ChestOpenLevelPassedPanel::ShowBar(bool shown) {
    if (ProgressBar) ProgressBar->SetActive(shown);
    Extensions::ShowObject(PercentageText, shown);
}

// The two pairs belong to different phases: offer before the chest is opened, reward after it.
// Passing false twice hides all four while the bar fills.
void ChestOpenLevelPassedPanel::ShowButtons(bool offer, bool reward) {
    Extensions::ShowObject(OpenButton, offer);
    Extensions::ShowObject(LoseItButton, offer);
    Extensions::ShowObject(EquipButton, reward);
    Extensions::ShowObject(NextButton, reward);
}

void ChestOpenLevelPassedPanel::UpdatePanel() {
    _inputDisabled = false;
    _waitShopCloseToProgress = false;
    const LevelPassedPanel* owner = _levelPassedPanel.Get();
    const ChestOpenStatus status = owner ? owner->GetChestOpenStatus() : ChestOpenStatus{};
    GetApp().GetTrace().Write("ChestProgress", {{"from", status.PreviousPercentage},
                                                {"to", status.TargetPercentage},
                                                {"full", status.IsFull()}});

    ShowBar(!LevelPassedPanel::IsLightEndLevel());
    ShowButtons(false, false);
    if (ChestImage) ChestImage->AnchoredPosition = {0, 0};
    // Has to come before the tween is built, since the tween reads its starting value from the
    // image's FillAmount. With 0.25 before and 0.5 after the level, the bar runs from a quarter to
    // a half.
    SetFill(status.PreviousPercentage);

    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    // If the step is entered again before the last fill ended, the old sequence would still reach
    // its callback and hand over or offer a second time.
    _fillTween.Kill();
    _fillTween = tweens.CreateSequence();
    _fillTween.SetTarget(&GetObject());
    _fillTween.AppendInterval(FillDelay);
    if (ProgressImage) {
        Engine::Image* image = ProgressImage.Get();
        _fillTween.Append(tweens
                              .To<float>([image] { return image->FillAmount; },
                                         [this](float value) { SetFill(value); },
                                         status.TargetPercentage, FillSeconds)
                              .SetEase(Engine::Ease::Linear)
                              .SetTarget(&image->GetObject()));
    } else {
        // Without an image the same second passes, so the chest's hop and the hand-over keep their
        // timing.
        _fillTween.AppendInterval(FillSeconds);
    }

    // A chest or gift can be left from the last entry, for instance when next was tapped before
    // the chest had sunk.
    if (_chest) GetScene().Destroy(_chest->GetObject());
    _chest = {};
    if (_reward) GetScene().Destroy(*_reward);
    _reward = {};
    _rewardTween.Kill();
    // The sink's callback empties _chest, which by then would hold the new chest, so it has to be
    // killed before one is made.
    _sinkTween.Kill();
    // A waiting EndOfOpening would otherwise go on with the new chest and show the reward buttons
    // during the fill.
    StopSequence(_openingSequence);

    // Called for its side effect: it fills ChestParent from the stage if that is still unset.
    Stage();
    const ChestItem* design = owner ? owner->ChestDesign(status) : nullptr;
    auto* resources = GetApp().FindModule<Engine::Resources>();
    // If the design, the resources or the parent is missing, no chest is made and the step runs on
    // with the bar and buttons alone.
    if (design && resources && ChestParent) {
        if (const auto source = resources->LoadTemplate(design->ChestPrefab)) {
            Engine::Object& made = Engine::Instantiate(GetScene(), *source, *ChestParent);
            _chest = made.GetComponent<Chest>();
        }
    }
    if (_chest) _chest->PlayProgress();

    const bool full = status.IsFull();
    _fillTween.AppendInterval(full ? FullPause : PartPause);
    // The status is read once on entry, and full is captured by value, so the branch taken matches
    // the pause chosen above.
    _fillTween.AppendCallback([this, full] {
        if (full)
            OfferOpening();
        else
            ProgressLevelPassedPanel();
    });
}

void ChestOpenLevelPassedPanel::OfferOpening() {
    if (_chest) _chest->PlayShake();
    ShowBar(false);
    ShowButtons(true, false);
    // The pulse loops without end, so one still running from an earlier offer is reused rather
    // than joined by a second on the same button.
    if (!_openTween.IsActive() && OpenButton)
        _openTween = Engine::Tweens::Of(GetApp())
                         .LocalScale(&OpenButton->GetObject(), {1.1f, 1.1f, 0}, 0.5f)
                         .SetLoops(-1, Engine::LoopType::BackAndForth);
}

void ChestOpenLevelPassedPanel::OpenClick() {
    if (_inputDisabled) return;
    // _inputDisabled stays false here on purpose of the flow: OpenChest returns at once when it is
    // set, so setting it now would keep the granted gift from being shown.
    if (GameManager* game = GameManager::Instance()) game->WatchRewardedAndGift();
}

void ChestOpenLevelPassedPanel::OpenChest(const std::string& itemName,
                                          const std::string& previewPrefab) {
    // A second call for the same chest is dropped here, so one gift is placed and one opening
    // runs.
    if (_inputDisabled) return;
    _inputDisabled = true;
    _openTween.Kill();
    // Killing the pulse can leave the button at a size between its two ends, so the scale is set
    // back for the next offer.
    if (OpenButton) OpenButton->GetObject().GetTransform().SetLocalScale(Engine::Vec3(1));
    GetApp().GetTrace().Write("ChestOpened", {{"item", itemName}});
    if (!ChestOpenSound.empty()) Engine::Audio::Of(GetApp()).Play(ChestOpenSound);

    Chest* chest = _chest.Get();
    if (chest) chest->StopShake();
    auto* resources = GetApp().FindModule<Engine::Resources>();
    // With an empty path or no template the chest still opens, and the step goes on without a gift
    // model.
    const auto source =
        resources && !previewPrefab.empty() ? resources->LoadTemplate(previewPrefab) : nullptr;
    if (chest && chest->RewardParent && source) {
        Engine::Object& reward = Engine::Instantiate(GetScene(), *source, *chest->RewardParent);
        // The gift's template brings its own layers, so the whole model is moved to the chest's
        // layer, children included.
        Extensions::SetLayerRecursively(reward, static_cast<int>(Layer::Chest));
        _reward = reward;
    }
    if (chest) chest->PlayOpen();
    ShowBar(false);
    Extensions::ShowObject(OpenButton, false);
    Extensions::ShowObject(LoseItButton, false);
    StopSequence(_openingSequence);
    _openingSequence = StartSequence(EndOfOpening(OpeningSeconds));
}

// Runs as a coroutine, so the chest and the gift may have gone during its waits; each is looked up
// again after them.
Engine::Sequence ChestOpenLevelPassedPanel::EndOfOpening(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // The opening timeline is stopped before the reward point is posed below, so it is no longer
    // playing when those values are written.
    if (_chest) _chest->StopOpen();
    co_await Engine::EndOfFrame();
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    if (Chest* chest = _chest.Get(); chest && chest->RewardParent) {
        Engine::Transform& parent = chest->RewardParent->GetTransform();
        parent.SetLocalPosition(RewardPosition);
        parent.SetLocalRotation(Engine::EulerToQuat(RewardRotation));
        parent.SetLocalScale(Engine::Vec3(RewardScale));
    }
    if (_reward && ChestParent) {
        // The gift was made under the chest. It has to move to ChestParent before the sink ends,
        // or it would be destroyed together with the chest.
        _reward->SetParent(ChestParent.Get(), true);
        const Engine::Handle<Engine::Object> reward = _reward;
        // One round takes 1.5 + 3 + 1.5 = 6 seconds and turns the gift to 60, then 0, then 30
        // degrees. It repeats until next, equip or a new entry kills it.
        _rewardTween = tweens.CreateSequence()
                           .Append(tweens.LocalRotate(reward, Engine::Vec3(0, 60, 0), 1.5f)
                                       .SetEase(Engine::Ease::OutCubic))
                           .Append(tweens.LocalRotate(reward, Engine::Vec3(0, 0, 0), 3)
                                       .SetEase(Engine::Ease::InOutCubic))
                           .Append(tweens.LocalRotate(reward, Engine::Vec3(0, 30, 0), 1.5f)
                                       .SetEase(Engine::Ease::InCubic))
                           .SetLoops(-1, Engine::LoopType::Restart)
                           .SetTarget(reward);
    }
    if (_chest) {
        const Engine::Handle<Engine::Object> chestObject(_chest->GetObject());
        // The chest waits one second, moves down for one second and is then destroyed, about 2
        // seconds after this point.
        _sinkTween = tweens.CreateSequence()
                         .AppendInterval(1)
                         .Append(tweens.MoveAxis(chestObject, Engine::Coord::Y, -2, 1))
                         .AppendCallback([this, chestObject] {
                             // The handle is tested because the chest can have been destroyed by
                             // other means before the callback runs.
                             if (chestObject) GetScene().Destroy(*chestObject);
                             _chest = {};
                         })
                         .SetTarget(&GetObject());
    }
    // The buttons come at once, without waiting for the sink, so the player can leave while it
    // still runs.
    ShowButtons(false, true);
}

void ChestOpenLevelPassedPanel::LoseItClick() {
    // Refuses the tap once OpenChest has accepted a gift, so an opened chest cannot be given up.
    if (_inputDisabled) return;
    _inputDisabled = true;
    ProgressLevelPassedPanel();
}

void ChestOpenLevelPassedPanel::NextClick() {
    // No _inputDisabled test here or in EquipClick: OpenChest leaves the flag set until the
    // hand-over, so a test would make both buttons dead.
    _rewardTween.Kill();
    ProgressLevelPassedPanel();
}

void ChestOpenLevelPassedPanel::EquipClick() {
    _rewardTween.Kill();
    if (GuiManager* gui = GuiManager::Instance()) gui->OnShopPressed();
    // The step does not hand over yet; the closing of the shop, received by the subscription from
    // OnStart, does that.
    _waitShopCloseToProgress = true;
}

void ChestOpenLevelPassedPanel::ProgressLevelPassedPanel() {
    // Both flags are cleared before the owner is called, so whatever is set during that call is
    // kept, and a later shop closing does not advance the screen again.
    _inputDisabled = false;
    _waitShopCloseToProgress = false;
    if (LevelPassedPanel* owner = _levelPassedPanel.Get()) owner->ProgressPanel();
}

}  // namespace Brisklet
