#pragma once
// A building of floors: a floor that collapses brings down every floor above
// it. A demolition hides the lowest-listed floors and collapses the rest.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Floor;

class Building : public Engine::Component {
public:
    static void Describe(Engine::ComponentType<Building>&) {}

    // The first `inactiveFloors` floors in scene order vanish, the others collapse.
    void Demolish(int32_t inactiveFloors);
    bool IsBroken() const { return _isBroken; }
    const std::vector<Engine::Handle<Floor>>& Floors() const { return _floors; }

protected:
    void OnCreate() override;

private:
    void OnFloorBroken(const Floor& floor);

    std::vector<Engine::Handle<Floor>> _floors;
    std::vector<Engine::Subscription> m_FloorSubscriptions;
    bool _isBroken = false;
};
