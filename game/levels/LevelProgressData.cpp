/*
 * Decides which mark each node of the progress bar shows. Nodes inside the array have a stored
 * mark, which SetType can only raise; the periodic rules count only for nodes outside it, where
 * the highest matching mark wins.
 */
#include "game/levels/LevelProgressData.h"

#include <algorithm>

namespace Brisklet {

bool PeriodicLevelProgressType::Marks(int32_t k) const {
    if (IsFinite() && UntilLevel < k) return false;
    // A rule without a positive interval would divide by zero: it marks nothing.
    if (Interval <= 0) return false;
    // Widened to 64 bits so the subtraction cannot overflow. Offset 5 with Interval 10 marks 15,
    // 25 and so on, but not 5 itself.
    const int64_t distance = static_cast<int64_t>(k) - Offset;
    return distance > 0 && distance % Interval == 0;
}

LevelProgressData::LevelProgressData(int32_t levelCount)
    : _levels(static_cast<std::size_t>(std::max(levelCount, 0)), LevelProgressType::None) {}

void LevelProgressData::SetType(int32_t levelNo, LevelProgressType type) {
    if (levelNo < 0) return;
    if (levelNo >= static_cast<int32_t>(_levels.size())) {
        // For levelNo 40 this gives Offset 39, Interval 1 and a limit of 40, so only node 40
        // matches.
        SetPeriodic(levelNo - 1, 1, type, levelNo);
        return;
    }
    LevelProgressType& stored = _levels[static_cast<std::size_t>(levelNo)];
    if (IsHigherPriority(stored, type)) stored = type;
}

void LevelProgressData::SetPeriodic(int32_t offset, int32_t interval, LevelProgressType type,
                                    int32_t untilLevel) {
    _periodicTypes.push_back({offset, interval, type, untilLevel});
}

LevelProgressType LevelProgressData::TypeAt(int32_t k) const {
    if (k >= 0 && k < static_cast<int32_t>(_levels.size()))
        return _levels[static_cast<std::size_t>(k)];
    LevelProgressType type = LevelProgressType::None;
    for (const PeriodicLevelProgressType& rule : _periodicTypes)
        if (rule.Marks(k) && IsHigherPriority(type, rule.Type)) type = rule.Type;
    return type;
}

SubLevelProgressData LevelProgressData::GetSubData(int32_t levelNo) const {
    SubLevelProgressData data = SubLevelProgressData::Unmarked(levelNo);
    // Levels 11 to 20 all start at node 10, as (20 - 1) / 10 * 10 = 10; level 21 starts at 20.
    const int32_t start = (levelNo - 1) / 10 * 10;
    for (int32_t j = 0; j < static_cast<int32_t>(data.Levels.size()); ++j)
        data.Levels[static_cast<std::size_t>(j)] = TypeAt(start + j);
    return data;
}

}  // namespace Brisklet
