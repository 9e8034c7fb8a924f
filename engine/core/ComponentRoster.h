#pragma once
// The scene's components in creation order, with a list for each loop pass of
// those that may do something in it. Most classes leave some passes empty,
// which their first call shows (Component's empty hooks note it); the others
// of the class are then left out of that pass too, so that a pass over a
// crowd touches only the components that have work.

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class ComponentRoster {
public:
    // Adds at the end and sets the component's index.
    void Add(Component& component);
    // Leaves a gap until Compact.
    void Remove(const Component& component);
    // Closes the gaps, renumbering the components, once they are many.
    void Compact();
    std::size_t Size() const { return m_Slots.size(); }
    std::size_t Live() const { return m_Live; }
    // nullptr once removed.
    Component* At(std::size_t index) const { return m_Slots[index].Item; }

    // The slots a pass visits, in creation order; adding components appends to them.
    const std::vector<uint32_t>& Visits(Component::Pass pass);
    bool Skips(std::size_t index, Component::Pass pass) const {
        return !m_Slots[index].Item || (m_Slots[index].EmptyPasses & pass);
    }
    // After a call of one of the component's hooks.
    void Learn(std::size_t index, const std::type_info& type);
    // Between passes: shares what was learnt with the rest of each class.
    void Share();

private:
    struct Slot {
        Component* Item;      // nullptr once removed
        uint8_t EmptyPasses;  // known for its class, so that skipping reads no component
    };
    static constexpr std::size_t PassCount = 3;  // the bits of Component::Pass
    uint8_t EmptyPassesOf(const std::type_info& type) const;
    void Append(uint32_t index);
    void Rebuild();

    std::vector<Slot> m_Slots;
    std::size_t m_Live = 0;
    std::unordered_map<const std::type_info*, uint8_t> m_EmptyPassesByType;
    std::array<std::vector<uint32_t>, PassCount> m_Visits;  // by the pass's bit
    bool m_Learnt = false;                                  // since the last share
    bool m_VisitsStale = false;  // the lists still name slots of learnt or closed gaps
};

}  // namespace Engine
