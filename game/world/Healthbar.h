#pragma once
// The bar floating above a tough zombie: a world-space canvas with the health
// fraction shown at once and a second fill that follows it with a delay. It
// stays hidden until its target is first hurt and keeps facing the camera.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Canvas;
class Image;
template <class T>
class ComponentType;
}  // namespace Engine

class IHasHealth;

class Healthbar : public Engine::Component {
public:
    Engine::Handle<Engine::Image> ActualBar;
    Engine::Handle<Engine::Image> DelayedBar;

    static constexpr float DelayedFillSeconds = 0.4f;

    static void Describe(Engine::ComponentType<Healthbar>& type);

    // A bar from the interface's HealthbarPrefab under `owner`, `height` above its
    // origin; nullptr without that template (the owner simply has no bar).
    static Healthbar* Create(Engine::Component& owner, const IHasHealth& target, float height);

    void Load(const IHasHealth& target, float height);
    void UpdateBar();
    // Forgets the target and destroys the bar.
    void Clear();
    bool IsShown() const;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    const IHasHealth* m_Target = nullptr;  // its owner, which destroys the bar first
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::TweenHandle m_DelayedFill;
};
