#pragma once
// Makes a hostage run for its escape point when a live zombie comes close,
// provided the point can be reached, and stand again once it stops.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class NavAgent;
class Object;
template <class T>
class ComponentType;
}  // namespace Engine

class Hostage;

class EscapeOnZombieCloseBehaviour : public Engine::Component {
public:
    float AlertRadius = 3;
    Engine::Handle<Engine::Object> EscapePoint;

    // Changes of mind are at least this far apart (s).
    static constexpr double MinStateSeconds = 0.5;
    // Closer than this to the point there is nowhere to run (m).
    static constexpr float ArrivedDistance = 1.0f;
    // A path that never leaves the hostage's spot is no escape (m).
    static constexpr float LeastCornerDistance = 0.5f;

    static void Describe(Engine::ComponentType<EscapeOnZombieCloseBehaviour>& type);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    bool IsZombieClose() const;
    void TryEscape();

    Engine::Handle<Hostage> m_Hostage;
    Engine::Handle<Engine::NavAgent> m_Agent;
    double _lastStateChangedTime = 0;
};
