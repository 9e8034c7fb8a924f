#include "engine/core/Handle.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    HandleTarget* Target = nullptr;
    uint32_t Generation = 1;
};

// Slot 0 stays empty so that a zero index means none.
struct HandleTable {
    std::vector<Slot> Slots{1};
    std::vector<uint32_t> Free;
};

// Never freed, so objects torn down during program exit can still retire their slots.
HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}

}  // namespace

HandleTarget::HandleTarget() {
    HandleTable& table = Table();
    uint32_t index = 0;
    if (!table.Free.empty()) {
        index = table.Free.back();
        table.Free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
    }
    Slot& slot = table.Slots[index];
    slot.Target = this;
    m_Id = {index, slot.Generation};
}

HandleTarget::~HandleTarget() {
    HandleTable& table = Table();
    Slot& slot = table.Slots[m_Id.Index];
    slot.Target = nullptr;
    ++slot.Generation;
    table.Free.push_back(m_Id.Index);
}

HandleTarget* HandleTarget::Resolve(HandleId id) {
    const HandleTable& table = Table();
    if (id.Index == 0 || id.Index >= table.Slots.size()) return nullptr;
    const Slot& slot = table.Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

}  // namespace Engine
