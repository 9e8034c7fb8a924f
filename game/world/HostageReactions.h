#pragma once
// How a hostage shows what happens to it, on top of its animation and only to
// be seen (BodyLanguage): it flinches when it is hurt (a bite, a stray shot),
// and while it stands with a live zombie within CowerRadius metres it cowers,
// bent over with its head down and its arms in front of it. A dead hostage is
// a rag doll and falls as such; then, and while it runs or cheers, its body
// is left to the animation.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/BodyLanguage.h"

namespace Engine {
class Animator;
template <class T>
class ComponentType;
}

class Hostage;

class HostageReactions : public Engine::Component {
public:
    float CowerRadius = 4.5f;
    float FlinchSeconds = 0.4f;

    static void Describe(Engine::ComponentType<HostageReactions>& type);

    // 0..1: how far into its cower the hostage is.
    float Cower() const { return m_Cower; }
    // Seconds of the flinch still to play.
    float FlinchLeft() const { return m_FlinchLeft; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool ZombieNear() const;

    Engine::Handle<Hostage> m_Hostage;
    Engine::Handle<Engine::Animator> m_Animator;  // the object's, once found
    BodyLanguage m_Body;
    int32_t m_Health = -1;
    float m_Cower = 0;
    float m_FlinchLeft = 0;
};
