#pragma once
// The bunker level's strip on the play screen: how far the followed truck has
// come from the first truck's start towards the bunker, as a fill and a truck
// sign sliding along the strip. Hidden unless a bunker level is linked.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class BunkerLevel;

class BunkerPlayPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Image> FillBar;
    Engine::Handle<Engine::RectTransform> CarSignParent;
    Engine::Handle<Engine::RectTransform> CarSign;

    static void Describe(Engine::ComponentType<BunkerPlayPanel>& type);

    void Load(BunkerLevel& bunkerLevel);
    // A length of 0 or less shows no progress.
    void UpdateFill(float distanceTravelled, float totalLength);
    void Clear();

    float Fill() const { return FillBar ? FillBar->FillAmount : 0; }

protected:
    void OnCreate() override;

private:
    void Show(float fraction);

    Engine::Handle<BunkerLevel> _bunkerLevel;
};

}  // namespace Brisklet
