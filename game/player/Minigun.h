#pragma once
// The minigun's barrel cluster: it spins up while the finger is down and spins
// down after, a fixed step of speed per frame, so the finger's press shows at
// once, also before the crosshair has opened.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Minigun : public Engine::Component {
public:
    Engine::Handle<Engine::Object> FrontPart;
    float RotationSpeed = 100;  // degrees per second at full spin

    static void Describe(Engine::ComponentType<Minigun>& type);

    // The change of spin speed per frame: full spin or a standstill in four frames.
    float StepSpeed() const { return RotationSpeed * 0.3f; }
    float CurrentSpeed() const { return _currentSpeed; }

protected:
    void OnFrame() override;

private:
    float _currentSpeed = 0;
};
