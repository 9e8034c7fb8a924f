#pragma once
// A level's scripted demolition: DestroyTime seconds of game time after play
// first starts (once per load, and only while that level plays) every zombie drops dead, the building comes
// down and the player's view turns to the look point.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

class Building;

class DestroyBuilding : public Engine::Component {
public:
    // Seconds of real time the view takes to turn.
    static constexpr float TurnSeconds = 1;

    float DestroyTime = 13;
    Engine::Handle<::Building> Building;
    int32_t DestroyFloorsCountBefore = 0;
    Engine::Handle<Engine::Object> LookPosition;

    static void Describe(Engine::ComponentType<DestroyBuilding>& type);

protected:
    void OnFrame() override;

private:
    Engine::Sequence Demolition();
    // Its level is the current one and is being played.
    bool LevelPlays() const;

    bool _isCoroutineStarted = false;
};
