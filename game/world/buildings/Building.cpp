/*
 * Collects the floors at creation and listens to their OnBroken, so that a floor failing by its
 * joints takes the higher ones with it.
 */
#include "game/world/buildings/Building.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/world/buildings/Floor.h"

void Building::OnCreate() {
    for (Floor* floor : GetObject().GetComponentsInChildren<Floor>()) {
        _floors.emplace_back(floor);
        m_FloorSubscriptions.push_back(
            floor->OnBroken.Subscribe([this](Floor& broken) { OnFloorBroken(broken); }));
    }
}

void Building::OnFloorBroken(const Floor& floor) {
    if (_isBroken) return;
    // Break does not raise OnBroken, so this handler is not entered again. If floor 2 of 4 fails,
    // 3 and 4 fall and 1 stands.
    for (const auto& above : _floors)
        if (above && above->Number > floor.Number && !above->IsBroken) above->Break();
    if (std::ranges::all_of(_floors, [](const auto& each) { return !each || each->IsBroken; }))
        _isBroken = true;
}

void Building::Demolish(int32_t inactiveFloors) {
    if (_isBroken) return;
    for (std::size_t i = 0; i < _floors.size(); ++i) {
        Floor* floor = _floors[i].Get();
        if (!floor) continue;
        // i is the place in the list, not Floor::Number, and a floor that is gone still uses up
        // its place.
        if (static_cast<int32_t>(i) < inactiveFloors) {
            floor->GetObject().SetActive(false);
        } else {
            floor->Break();
        }
    }
}
