#pragma once
// Blood that stays a while where it fell: on its first frame the stain drops
// from where it was spawned onto the ground or the surface below (within
// Reach metres; with none it goes), lies flat on it under the level, stays
// StaySeconds and then shrinks away over FadeSeconds. Only to be seen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
template <class T>
class ComponentType;
}

class BloodStain : public Engine::Component {
public:
    float Reach = 3;
    float StaySeconds = 4;
    float FadeSeconds = 1;

    static void Describe(Engine::ComponentType<BloodStain>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Vec3 m_Scale{1};
    float m_Age = 0;
};
