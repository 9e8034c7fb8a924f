#pragma once
// Something that shatters once, when shot or caught in a blast: it may vanish,
// takes listed objects and joints with it, shows its hidden broken pieces with
// a kick, and clears listed leftovers DelayedDestroyDuration seconds later.

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Joint.h"

class DestructibleObject : public Engine::Component {
public:
    bool DestroySelf = false;
    Engine::TemplateRef BreakParticle;
    std::vector<Engine::Handle<Engine::Object>> DestroyOnBreakObjects;
    std::vector<Engine::Handle<Engine::Joint>> DestroyOnBreakJoints;
    std::vector<Engine::Handle<Engine::Object>> ActivateOnBreakObjects;
    std::vector<Engine::Handle<Engine::Object>> DelayedDestroyOnBreakObjects;
    float DelayedDestroyDuration = 3;
    bool IsExplosiveForce = false;
    bool IsBroken = false;
    Engine::Event<DestructibleObject&> OnBroken;

    // The kick the broken pieces get: a blast's change of velocity, or a shove
    // along the shot.
    static constexpr float PieceBlast = 5.0f;
    static constexpr float PieceBlastLift = 0.1f;
    static constexpr float PieceShove = 50.0f;

    static void Describe(Engine::ComponentType<DestructibleObject>& type);

    // Breaks from `position`, struck along `direction` (unit length); a broken
    // object ignores further calls.
    void Break(Engine::Vec3 position, Engine::Vec3 direction);

private:
    void ShowPieces(Engine::Vec3 position, Engine::Vec3 direction);
    void ScheduleDelayedDestroy();
};
