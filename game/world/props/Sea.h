#pragma once
// Water under a level: whatever falls in is gone. A zombie or a hostage it
// swallows dies first, so the level still counts it and can be won or lost.

#include "engine/core/Component.h"

class Sea : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider& other) override;
};
