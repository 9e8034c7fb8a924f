#pragma once
// A puddle of oil. Shot, blasted or burning from the start, it catches fire
// once; while it burns, whoever walks into it catches fire too (zombies die 2
// to 5 seconds later, hostages sooner) and an explosive that touches it goes
// off. A burning stain no longer stops bullets.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class OilStain : public Engine::Component {
public:
    Engine::TemplateRef FlameImpactParticle;
    Engine::TemplateRef FireParticle;
    bool IsFireStart = false;

    static void Describe(Engine::ComponentType<OilStain>& type);

    // Sets the stain burning; a burning stain ignores further calls.
    void Fire();
    bool IsFired() const { return _isFired; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void StartBurning();

    // The solid surface that stops bullets; the trigger beside it stays on.
    Engine::Handle<Engine::Collider> m_Surface;
    bool _isFired = false;
};
