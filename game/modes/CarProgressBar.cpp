/*
 * Shows the stage bar that fits the level and turns the distance left in a stage into a fill
 * amount. UpdatePanel has to find the car level first, since UpdateFill does nothing without that
 * link, and Clear drops it.
 */
#include "game/modes/CarProgressBar.h"

#include <algorithm>
#include <span>

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/CarLevel.h"

namespace Brisklet {

void CarProgressBar::Describe(Engine::ComponentType<CarProgressBar>& type) {
    type.Field("FourStageBar", &CarProgressBar::FourStageBar)
        .Field("ThreeStageBar", &CarProgressBar::ThreeStageBar)
        .Field("FourStageFill", &CarProgressBar::FourStageFill)
        .Field("ThreeStageFill", &CarProgressBar::ThreeStageFill);
}

void CarProgressBar::UpdatePanel() {
    // Hides both bars first, so a bar from a level with another stage count does not stay up.
    Clear();
    const GameManager* game = GameManager::Instance();
    const Level* level = game ? game->CurrentLevel.Get() : nullptr;
    CarLevel* car = level && level->IsCarLevel() ? level->GetObject().GetComponent<CarLevel>() : nullptr;
    if (!car) return;
    _carLevel = Engine::Handle<CarLevel>(*car);
    const std::size_t stages = car->Stages.size();
    if (Engine::Object* bar = FourStageBar.Get(); bar && stages == 4) bar->SetActive(true);
    if (Engine::Object* bar = ThreeStageBar.Get(); bar && stages == 3) bar->SetActive(true);
}

void CarProgressBar::UpdateFill(float stageLeft, float stageLength, int32_t stageNo) {
    const CarLevel* car = _carLevel.Get();
    if (!car) return;
    std::span<const FillRange> ranges;
    Engine::Image* fill = nullptr;
    if (car->Stages.size() == 4) {
        ranges = FourStageFills;
        fill = FourStageFill.Get();
    } else if (car->Stages.size() == 3) {
        ranges = ThreeStageFills;
        fill = ThreeStageFill.Get();
    }
    // With other stage counts no fill is chosen, so the call ends here. Stage numbers start at 1,
    // hence the index of stageNo - 1.
    if (!fill || stageNo < 1 || static_cast<std::size_t>(stageNo) > ranges.size()) return;
    const auto [from, to] = ranges[static_cast<std::size_t>(stageNo) - 1];
    // A stage without length counts as done, which avoids dividing by zero. Example: in stage 2 of
    // 4 with 25 of 100 left, done is 0.75 and the fill is 0.309 + 0.167 * 0.75, about 0.434.
    const float done = stageLength > 0 ? std::clamp((stageLength - stageLeft) / stageLength, 0.0f, 1.0f) : 1.0f;
    fill->FillAmount = from + (to - from) * done;
}

void CarProgressBar::Clear() {
    _carLevel = {};
    if (Engine::Object* bar = FourStageBar.Get()) bar->SetActive(false);
    if (Engine::Object* bar = ThreeStageBar.Get()) bar->SetActive(false);
}

}  // namespace Brisklet
