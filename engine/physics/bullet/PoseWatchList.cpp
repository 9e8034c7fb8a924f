#include "engine/physics/bullet/PoseWatchList.h"

#include "engine/core/Object.h"

namespace Engine {

namespace {

void Take(const Transform& t, Vec3& position, Quat& rotation, Vec3& scale) {
    position = t.LocalPosition();
    rotation = t.LocalRotation();
    scale = t.LocalScale();
}

// The transform and the parent link; the object's other members sit before them.
void Prefetch(const Object& object) {
    const Transform& t = object.GetTransform();
    __builtin_prefetch(&t);
    __builtin_prefetch(&t + 1);
}

}  // namespace

void PoseWatchList::Watch(Slot& slot, const Object& object, const Object* stop) {
    Unwatch(slot);
    if (m_Unused > m_Nodes.size() / 2) Compact();
    slot.First = static_cast<uint32_t>(m_Nodes.size());
    for (const Object* o = &object; o && o != stop; o = o->Parent()) {
        Node node{o, o->Parent(), {}, {}, {}, &slot};
        Take(o->GetTransform(), node.Position, node.Rotation, node.Scale);
        m_Nodes.push_back(node);
    }
    slot.Count = static_cast<uint32_t>(m_Nodes.size()) - slot.First;
}

void PoseWatchList::Unwatch(Slot& slot) {
    for (uint32_t i = slot.First; i < slot.First + slot.Count; ++i) m_Nodes[i].Watched = nullptr;
    m_Unused += slot.Count;
    slot.First = slot.Count = 0;
}

void PoseWatchList::Accept(const Slot& slot) {
    for (uint32_t i = slot.First; i < slot.First + slot.Count; ++i) {
        Node& node = m_Nodes[i];
        Take(node.Watched->GetTransform(), node.Position, node.Rotation, node.Scale);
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
        // Bottom up within a slot: a node whose parent is unchanged keeps the next one alive.
        if (node.Watched->Parent() != node.Parent) {
            if (last == node.Owner)
                changed.back().second = Change::Reparented;
            else
                changed.emplace_back(node.Owner, Change::Reparented);
            last = node.Owner;
            i = node.Owner->First + node.Owner->Count - 1;
            continue;
        }
        const Transform& t = node.Watched->GetTransform();
        const Vec3 position = t.LocalPosition(), scale = t.LocalScale();
        const Quat rotation = t.LocalRotation();
        if (position == node.Position && rotation == node.Rotation && scale == node.Scale) continue;
        node.Position = position;
        node.Rotation = rotation;
        node.Scale = scale;
        if (last != node.Owner) changed.emplace_back(node.Owner, Change::Moved);
        last = node.Owner;
    }
}

void PoseWatchList::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        Node& node = m_Nodes[i];
        if (!node.Watched) continue;
        if (node.Owner->First == i) node.Owner->First = static_cast<uint32_t>(kept);
        m_Nodes[kept++] = node;
    }
    m_Nodes.resize(kept);
    m_Unused = 0;
}

}  // namespace Engine
