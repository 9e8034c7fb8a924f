#include "game/core/WeightedValue.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Plumtide {

WeightedValue::WeightedValue(int32_t size) {
    if (size < 1) throw std::invalid_argument("WeightedValue needs at least one slot");
    m_WeightedValues.assign(static_cast<std::size_t>(size), 0.0f);
}

void WeightedValue::AddWeightedValue(float value, float weight) {
    const auto size = static_cast<int32_t>(m_WeightedValues.size());
    const int32_t count = static_cast<int32_t>(static_cast<float>(size - 1) * weight) + 1;
    if (count <= 0) return;
    // Past one full turn every slot holds the value; only the index keeps moving.
    for (int32_t i = 0; i < std::min(count, size); ++i)
        m_WeightedValues[static_cast<std::size_t>((m_WeightedValuesIndex + i) % size)] = value;
    m_WeightedValuesIndex =
        static_cast<int32_t>((static_cast<int64_t>(m_WeightedValuesIndex) + count) % size);
}

float WeightedValue::GetWeightedValue() const {
    const float sum = std::accumulate(m_WeightedValues.begin(), m_WeightedValues.end(), 0.0f);
    return sum / static_cast<float>(m_WeightedValues.size());
}

}  // namespace Plumtide
