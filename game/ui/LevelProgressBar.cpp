/*
 * Keeps the progress data of one level and turns its current index into a fill tween. Load comes
 * before DoFillAnimation, which works from the stored data.
 */
#include "game/ui/LevelProgressBar.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "game/core/PropertyTweens.h"

namespace Brisklet {

void LevelProgressBar::Describe(Engine::ComponentType<LevelProgressBar>& type) {
    type.Field("FillBar", &LevelProgressBar::FillBar);
}

void LevelProgressBar::Clear() {
    m_Data = {};
}

void LevelProgressBar::Load(const SubLevelProgressData& data) {
    Clear();
    m_Data = data;
}

Engine::TweenHandle LevelProgressBar::DoFillAnimation() {
    Engine::Image* fill = FillBar.Get();
    if (!fill) return {};
    // Clamped to 0..11 while still signed, since a negative index would turn into a huge size_t.
    // Index 3 fills from 0.181 to 0.263; index 0 starts and ends at 0.
    const auto current = static_cast<std::size_t>(
        std::clamp<int32_t>(m_Data.CurrentIndex, 0, static_cast<int32_t>(FillAmounts.size()) - 1));
    fill->FillAmount = FillAmounts[current == 0 ? 0 : current - 1];
    return Plumtide::FilledImageExtensions::TweenFillAmount(*fill, FillAmounts[current], 0.3f);
}

}  // namespace Brisklet
