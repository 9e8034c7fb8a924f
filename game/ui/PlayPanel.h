#pragma once
// The play HUD: the level caption and, once per regular level, the reveal of
// the level-progress bar (it slides down and fades in, grows, fills up to the
// current level, shrinks back and slides away fading out). The bottom band of
// the screen belongs to the gun HUD.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/LevelProgressBar.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class Level;

class PlayPanel : public Engine::Component {
public:
    Engine::Handle<Brisklet::LevelProgressBar> LevelProgressBar;

    static void Describe(Engine::ComponentType<PlayPanel>& type);

    // When play begins: a reveal still running is cancelled and the bar hidden.
    void UpdatePanel();
    // Asked by the level once, on its first frame of play with the bar switched on.
    void ShowProgressBar(const Level& level);

private:
    void HideProgressBar();

    Engine::TweenHandle _levelProgressTween;
};

}  // namespace Brisklet
