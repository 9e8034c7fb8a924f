#pragma once
// A gift chest's model on the chest step: three authored timelines (a hop
// while the bar fills, optional; a shake while it waits to be opened, looped
// until stopped; the lid opening) and the point inside where the gift's model
// is placed.

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class Chest : public Engine::Component {
public:
    Engine::Handle<Engine::TimelinePlayer> ShakeAnimation;
    Engine::Handle<Engine::TimelinePlayer> ProgressAnimation;
    Engine::Handle<Engine::TimelinePlayer> OpenAnimation;
    Engine::Handle<Engine::Object> RewardParent;

    static void Describe(Engine::ComponentType<Chest>& type);

    void PlayProgress();
    // Starts the shake and keeps it going until StopShake.
    void PlayShake();
    void StopShake();
    void PlayOpen();
    void StopOpen();
    bool IsShaking() const { return _shaking; }

protected:
    void OnFrame() override;

private:
    bool _shaking = false;
};

}  // namespace Brisklet
