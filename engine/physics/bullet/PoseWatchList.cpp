/*
 * Keeps the nodes of all slots in one flat array, where each slot owns an unbroken run given by
 * First and Count. Watch appends a run, Unwatch blanks it in place, and Poll passes over the
 * blanks until a later Watch compacts the array. Nodes point back at their slots and compaction
 * rewrites First, so a slot must not move while it is watched.
 */
#include "engine/physics/bullet/PoseWatchList.h"

#include "engine/core/Object.h"

namespace Engine {

namespace {

// The transform's change count; the object's other members sit before it.
void Prefetch(const Object& object) {
    __builtin_prefetch(&object.GetTransform());
}

}  // namespace

void PoseWatchList::Watch(Slot& slot, const Object& object, const Object* stop) {
    Unwatch(slot);
    // Must come before First is taken, since compaction shifts indices. With 10 nodes it runs once
    // 6 are blank.
    if (m_Unused > m_Nodes.size() / 2) Compact();
    slot.First = static_cast<uint32_t>(m_Nodes.size());
    for (const Object* o = &object; o && o != stop; o = o->Parent()) {
        const Transform& transform = o->GetTransform();
        transform.AddWatcher();
        m_Nodes.push_back({o, &slot, transform.ChangeCount(), transform.ParentChangeCount()});
    }
    slot.Count = static_cast<uint32_t>(m_Nodes.size()) - slot.First;
}

void PoseWatchList::Unwatch(Slot& slot) {
    for (uint32_t i = slot.First; i < slot.First + slot.Count; ++i) {
        m_Nodes[i].Watched->GetTransform().RemoveWatcher();
        m_Nodes[i].Watched = nullptr;
    }
    m_Unused += slot.Count;
    slot.First = slot.Count = 0;
}

// Leaves ParentChanges alone, so a broken parent link still shows when the change count next
// moves.
void PoseWatchList::Accept(const Slot& slot) {
    for (uint32_t i = slot.First; i < slot.First + slot.Count; ++i) {
        Node& node = m_Nodes[i];
        node.ChangeCount = node.Watched->GetTransform().ChangeCount();
    }
}

void PoseWatchList::Poll(std::vector<std::pair<Slot*, Change>>& changed) {
    const Slot* last = nullptr;
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        // The objects lie all over the heap; fetch ahead so the misses overlap.
        if (i + Ahead < m_Nodes.size() && m_Nodes[i + Ahead].Watched)
            Prefetch(*m_Nodes[i + Ahead].Watched);
        Node& node = m_Nodes[i];
        if (!node.Watched) continue;
        const Transform& transform = node.Watched->GetTransform();
        const uint32_t count = transform.ChangeCount();
        if (count == node.ChangeCount) continue;
        node.ChangeCount = count;
        // Re-parenting counts as a change too. Bottom up within a slot: a node
        // whose parent link broke ends the slot.
        if (transform.ParentChangeCount() != node.ParentChanges) {
            // A slot's nodes are adjacent, so an entry already made for it is the last one; it is
            // upgraded from Moved instead of added twice.
            if (last == node.Owner)
                changed.back().second = Change::Reparented;
            else
                changed.emplace_back(node.Owner, Change::Reparented);
            last = node.Owner;
            // Jumps to the slot's last node: with First 4 and Count 3, i becomes 6 and the loop
            // goes on at 7.
            i = node.Owner->First + node.Owner->Count - 1;
            continue;
        }
        if (last != node.Owner) changed.emplace_back(node.Owner, Change::Moved);
        last = node.Owner;
    }
}

void PoseWatchList::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        Node& node = m_Nodes[i];
        if (!node.Watched) continue;
        // Only a run's first node moves First; the rest follow in order, so Count stays right.
        if (node.Owner->First == i) node.Owner->First = static_cast<uint32_t>(kept);
        m_Nodes[kept++] = node;
    }
    m_Nodes.resize(kept);
    m_Unused = 0;
}

}  // namespace Engine
