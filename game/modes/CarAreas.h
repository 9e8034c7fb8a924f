#pragma once
// The trigger volumes along a driving level's road. Each reacts only to the
// car (colliders on layer Car) and finds its level, or its stage, above it.
// Pass, speed-limit and win areas act on the car's first entry only; a stop
// area holds the car while its barricade stands.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class RoadBarricade;

namespace Engine {
class Collider;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevel;
class CarStage;

// Whether a collider belongs to the car.
bool IsCar(const Engine::Collider& collider);

class CarStagePassArea : public Engine::Component {
public:
    bool IsAlive = true;
    static void Describe(Engine::ComponentType<CarStagePassArea>& type);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<CarStage> m_Stage;
};

class CarSpeedLimitArea : public Engine::Component {
public:
    float CarSpeed = 5;
    bool IsAlive = true;
    static void Describe(Engine::ComponentType<CarSpeedLimitArea>& type);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<Brisklet::CarLevel> m_CarLevel;
};

class CarStopArea : public Engine::Component {
public:
    // The barricade whose fall lets the car go; none holds the car for good.
    Engine::Handle<::RoadBarricade> DeactivateOnBreak;
    static void Describe(Engine::ComponentType<CarStopArea>& type);

    bool IsAlive() const { return _isAlive; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    void OnBarricadeBroken();

    Engine::Handle<Brisklet::CarLevel> m_CarLevel;
    Engine::Subscription m_Broken;
    bool _isAlive = true;
    bool _inTriggerZone = false;
};

class CarLevelWinArea : public Engine::Component {
public:
    bool IsAlive = true;
    static void Describe(Engine::ComponentType<CarLevelWinArea>& type);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<Brisklet::CarLevel> m_CarLevel;
};

}  // namespace Brisklet
