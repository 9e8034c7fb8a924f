#pragma once
// The level-progress bar of the play HUD: how far the current level stands in
// its block of ten. Its object carries a RectTransform and a CanvasGroup, which
// the play HUD's reveal slides and fades.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/levels/SubLevelProgressData.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class LevelProgressBar : public Engine::Component {
public:
    // The fill shown at each node of the window.
    static constexpr std::array<float, 12> FillAmounts{
        0, 0.1f, 0.181f, 0.263f, 0.345f, 0.432f, 0.515f, 0.601f, 0.684f, 0.77f, 0.853f, 1.0f};

    Engine::Handle<Engine::Image> FillBar;

    static void Describe(Engine::ComponentType<LevelProgressBar>& type);

    void Load(const SubLevelProgressData& data);
    // Sets the fill to the node before the current one and returns the tween
    // that fills it up to the current node over 0.3 s.
    Engine::TweenHandle DoFillAnimation();
    void Clear();

private:
    SubLevelProgressData m_Data;
};

}  // namespace Brisklet
