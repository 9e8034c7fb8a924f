#pragma once
// What a driving level's end screen shows: how far the ride came and how many
// money bubbles it broke (paid at the level end).

#include <cstdint>

namespace Brisklet {

struct CarLevelStats {
    int32_t LastStageNo = 0;
    int32_t MoneyBubbleCount = 0;

    void IncrementMoneyBubble() { ++MoneyBubbleCount; }
    void SetStageNo(int32_t stageNo) { LastStageNo = stageNo; }
};

}  // namespace Brisklet
