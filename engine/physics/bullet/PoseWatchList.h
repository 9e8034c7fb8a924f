#pragma once
// Notices when objects' placements change, without computing world matrices:
// it keeps the change count of each watched object's transform and of its
// parents' up to some ancestor, and compares them. Queries poll before every
// call, so all watched nodes sit in one small array for a single pass over
// memory.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Object;

class PoseWatchList {
public:
    enum class Change { Moved, Reparented };

    // One watcher's nodes in the list; lives with its owner, which must stay put.
    struct Slot {
        void* Owner = nullptr;
        uint32_t First = 0;
        uint32_t Count = 0;
    };

    // Watches `object` and its parents up to `stop`, which is excluded (nullptr: up to the root).
    void Watch(Slot& slot, const Object& object, const Object* stop);
    void Unwatch(Slot& slot);
    // Takes the current values as seen, after the physics world wrote them itself.
    void Accept(const Slot& slot);
    // Appends each slot whose objects changed since they were last seen, once. After
    // Reparented the slot must be watched anew before it is polled again.
    void Poll(std::vector<std::pair<Slot*, Change>>& changed);

private:
    struct Node {
        const Object* Watched;  // nullptr once unwatched
        Slot* Owner;
        uint32_t ChangeCount;
        uint32_t ParentChanges;
    };
    void Compact();

    std::vector<Node> m_Nodes;
    std::size_t m_Unused = 0;
};

}  // namespace Engine
