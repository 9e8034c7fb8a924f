#pragma once
// What the level-progress bar shows at each node: one mark per catalogue level
// (node k is the moment after level k is passed, node 0 the very start) and
// periodic rules that carry the gift and bonus marks beyond the catalogue.
// Where two marks fall on one node the higher LevelProgressType stays.

#include <cstdint>
#include <vector>

#include "game/levels/SubLevelProgressData.h"

namespace Brisklet {

struct PeriodicLevelProgressType {
    int32_t Offset = 0;
    int32_t Interval = 0;
    LevelProgressType Type = LevelProgressType::None;
    // Last node the rule marks; the rule is endless when this is 0 or less.
    int32_t UntilLevel = -1;

    bool IsFinite() const { return UntilLevel > 0; }
    // Whether the rule marks node k.
    bool Marks(int32_t k) const;
};

class LevelProgressData {
public:
    explicit LevelProgressData(int32_t levelCount = 0);

    static bool IsHigherPriority(LevelProgressType stored, LevelProgressType type) {
        return stored < type;
    }

    // Marks node levelNo unless it holds a higher mark. A node past the array
    // (a gun unlocking beyond the catalogue) becomes a rule for that one node,
    // so the bar still shows it; a negative node is ignored.
    void SetType(int32_t levelNo, LevelProgressType type);
    void SetPeriodic(int32_t offset, int32_t interval, LevelProgressType type, int32_t untilLevel);
    // The eleven nodes of the block of ten around level levelNo.
    SubLevelProgressData GetSubData(int32_t levelNo) const;
    LevelProgressType TypeAt(int32_t k) const;

private:
    std::vector<LevelProgressType> _levels;
    std::vector<PeriodicLevelProgressType> _periodicTypes;
};

}  // namespace Brisklet
