#pragma once
// One stage of a driving level's road: the zombies under it sleep until the
// car reaches the stage, and once they are all dead the car may speed up.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Zombie;

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevel;

class CarStage : public Engine::Component {
public:
    // Stages are numbered 1, 2, ... without gaps.
    int32_t StageNo = 1;
    std::vector<Engine::Handle<Zombie>> Zombies;
    bool IsAllZombiesDead = false;
    // Path distance at which the stage begins.
    float DistanceAtPath = 0;

    static void Describe(Engine::ComponentType<CarStage>& type);

    Brisklet::CarLevel* CarLevel() const { return m_CarLevel.Get(); }
    // The car has entered the stage's pass area.
    void StageStarted();
    void SetSleeping(bool sleeping);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnZombieDead();

    Engine::Handle<Brisklet::CarLevel> m_CarLevel;
    std::vector<Engine::Subscription> m_ZombieDeaths;
};

}  // namespace Brisklet
