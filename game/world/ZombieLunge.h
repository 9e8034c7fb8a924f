#pragma once
// A zombie throws its body at the hostage when it bites, on top of its bite
// animation and only to be seen (BodyLanguage): over LungeSeconds the body
// shoots Reach metres forward, bent at the hips, and comes back.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/world/BodyLanguage.h"

namespace Engine {
class Animator;
template <class T>
class ComponentType;
}

class Zombie;

class ZombieLunge : public Engine::Component {
public:
    float LungeSeconds = 0.45f;
    float Reach = 0.3f;

    static void Describe(Engine::ComponentType<ZombieLunge>& type);

    // Seconds of the lunge still to play.
    float LungeLeft() const { return m_LungeLeft; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Engine::Handle<Zombie> m_Zombie;
    Engine::Handle<Engine::Animator> m_Animator;  // the object's, once found
    BodyLanguage m_Body;
    Engine::Subscription m_Bite;
    float m_LungeLeft = 0;
};
