#pragma once
// A trigger volume riding on a moving body (a swinging beam, a rolling pipe):
// zombies and hostages it sweeps into are struck with the body's speed there,
// and money bubbles it touches pop.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

class ImpactBehaviour : public Engine::Component {
protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<Engine::Rigidbody> m_Body;
};
