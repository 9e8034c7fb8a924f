#include "engine/core/ComponentRoster.h"

#include <bit>

namespace Engine {

uint8_t ComponentRoster::EmptyPassesOf(const std::type_info& type) const {
    const auto found = m_EmptyPassesByType.find(&type);
    return found == m_EmptyPassesByType.end() ? 0 : found->second;
}

void ComponentRoster::Add(Component& component) {
    component.m_SceneIndex = m_Slots.size();
    m_Slots.push_back({&component, EmptyPassesOf(typeid(component))});
    ++m_Live;
    if (!m_VisitsStale) Append(static_cast<uint32_t>(m_Slots.size() - 1));
}

void ComponentRoster::Remove(const Component& component) {
    const std::size_t index = component.m_SceneIndex;
    if (index >= m_Slots.size() || m_Slots[index].Item != &component) return;
    m_Slots[index].Item = nullptr;
    --m_Live;
}

void ComponentRoster::Compact() {
    // Passes step over gaps; closing them renumbers everything and rebuilds the
    // pass lists, so it waits until they are a quarter of the slots (a stream of
    // short-lived bullets and effects would otherwise cost it every frame).
    if (4 * (m_Slots.size() - m_Live) < m_Slots.size()) return;
    std::erase_if(m_Slots, [](const Slot& slot) { return !slot.Item; });
    for (std::size_t i = 0; i < m_Slots.size(); ++i) m_Slots[i].Item->m_SceneIndex = i;
    m_VisitsStale = true;
}

const std::vector<uint32_t>& ComponentRoster::Visits(Component::Pass pass) {
    if (m_VisitsStale) Rebuild();
    return m_Visits[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(pass)))];
}

void ComponentRoster::Learn(std::size_t index, const std::type_info& type) {
    Slot& slot = m_Slots[index];
    const uint8_t empty = slot.Item->m_EmptyPasses;
    if ((slot.EmptyPasses | empty) == slot.EmptyPasses) return;
    slot.EmptyPasses |= empty;
    m_EmptyPassesByType[&type] |= empty;
    m_Learnt = true;
}

void ComponentRoster::Share() {
    if (!m_Learnt) return;
    m_Learnt = false;
    // Components never called yet (inactive or disabled ones) take what others
    // of their class have shown.
    for (Slot& slot : m_Slots)
        if (slot.Item) slot.EmptyPasses |= EmptyPassesOf(typeid(*slot.Item));
    m_VisitsStale = true;
}

void ComponentRoster::Append(uint32_t index) {
    for (std::size_t bit = 0; bit < PassCount; ++bit)
        if (!(m_Slots[index].EmptyPasses & (1u << bit))) m_Visits[bit].push_back(index);
}

void ComponentRoster::Rebuild() {
    for (auto& list : m_Visits) list.clear();
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].Item) Append(static_cast<uint32_t>(i));
    m_VisitsStale = false;
}

}  // namespace Engine
