/*
 * Supplies what the variants add to the shared reward step: the classic title, and the spin
 * panel's arrow and payout. The spin panel's state is its tween handle together with the arrow's
 * own rotation. Opening starts the swing, the frame step reads the angle to refresh the amount,
 * asking for the video drops the tween, and Claim() reads the angle left behind. Claim() therefore
 * belongs before the next opening, which turns the arrow back to its start.
 */
#include "game/ui/RewardVariants.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/render/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/services/GuiLocalize.h"
#include "game/ui/SpinWheel.h"

namespace Brisklet {

void MainLevelPassedPanel::Describe(Engine::ComponentType<MainLevelPassedPanel>& type) {
    DescribeStep(type);
    type.Field("LevelText", &MainLevelPassedPanel::LevelText);
}

void MainLevelPassedPanel::OnOpened() {
    if (LevelText)
        LevelText->Value = GuiLocalize::Text(GetApp(), "LevelNumber", GuiLocalize::CaseType::AllUpper,
                                             std::to_string(Registry::CurrentLevelNo()));
}

void ActualSpinMainLevelPassedPanel::Describe(
    Engine::ComponentType<ActualSpinMainLevelPassedPanel>& type) {
    DescribeStep(type);
    type.Field("SpinArrow", &ActualSpinMainLevelPassedPanel::SpinArrow)
        .Field("MultiplierText", &ActualSpinMainLevelPassedPanel::MultiplierText)
        .Field("SpinClip", &ActualSpinMainLevelPassedPanel::SpinClip);
}

float ActualSpinMainLevelPassedPanel::ArrowAngle() const {
    // Without an arrow the multiplier is the one the wheel gives for angle 0.
    if (!SpinArrow) return 0;
    return Engine::QuatToEuler(SpinArrow->GetObject().GetTransform().LocalRotation()).z;
}

int32_t ActualSpinMainLevelPassedPanel::GetCurrentMultiplier() const {
    return SpinWheel::MultiplierAt(ArrowAngle());
}

void ActualSpinMainLevelPassedPanel::OnOpened() {
    // The old swing is dropped before the missing-arrow exit, so the handle then stays unset and
    // OnStepFrame() does nothing.
    _spinTween.Kill();
    _spinTween.Reset();
    if (!SpinArrow) return;
    Engine::Object& arrow = SpinArrow->GetObject();
    arrow.GetTransform().SetLocalRotation(Engine::EulerToQuat({0, 0, SpinWheel::StartAngle}));
    if (!SpinClip.empty()) Engine::Audio::Of(GetApp()).Play(SpinClip);
    _spinTween = Engine::Tweens::Of(GetApp())
                     .LocalRotate(&arrow, Engine::Vec3(0, 0, SpinWheel::EndAngle), 1.2f)
                     .SetEase(Engine::Ease::InOutQuad)
                     .SetLoops(-1, Engine::LoopType::BackAndForth);
}

void ActualSpinMainLevelPassedPanel::OnStepFrame() {
    if (!_spinTween.IsSet() || !MultiplierText || !StatsPanel) return;
    MultiplierText->Value =
        std::to_string(MultiplyCoins(StatsPanel->Total, GetCurrentMultiplier()));
}

void ActualSpinMainLevelPassedPanel::RequestClaimVideo() {
    _spinTween.Kill();
    // Killing the tween leaves the arrow at its angle for Claim(); the reset makes IsSet() false,
    // so the shown amount stops changing.
    _spinTween.Reset();
    if (GameManager* game = GameManager::Instance()) game->WatchRewardedAndGetSpinX();
}

int32_t ActualSpinMainLevelPassedPanel::Claim() {
    const int32_t total = StatsPanel ? StatsPanel->Total : 0;
    const int32_t multiplier = GetCurrentMultiplier();
    // The angle to a thousandth of a degree, so that the trace reads the same everywhere.
    const double angle = std::floor(static_cast<double>(ArrowAngle()) * 1000 + 0.5) / 1000;
    // Only the trace gets the rounded angle: 12.34567 is 12346.17 before the floor and 12.346
    // after the division, while the multiplier comes from the unrounded one.
    GetApp().GetTrace().Write("SpinArrow", {{"angle", angle}, {"multiplier", multiplier}});
    const int32_t coins = MultiplyCoins(total, multiplier);
    Credit(total, multiplier, coins);
    return coins;
}

}  // namespace Brisklet
