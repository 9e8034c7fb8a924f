/*
 * Keeps a ring of samples whose index marks the next slot to write, which is also the one written
 * longest ago. Heavier samples overwrite more of the old slots, and the average is taken over the
 * whole ring on request.
 */
#include "game/core/WeightedValue.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Plumtide {

WeightedValue::WeightedValue(int32_t size) {
    if (size < 1) throw std::invalid_argument("WeightedValue needs at least one slot");
    m_WeightedValues.assign(static_cast<std::size_t>(size), 0.0f);
}

void WeightedValue::AddWeightedValue(float value, float weight) {
    const auto size = static_cast<int32_t>(m_WeightedValues.size());
    // Clamped first: converting a product beyond the int32 range is undefined.
    const float clamped = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
    // With 5 slots and a weight of 0.5, 4 * 0.5 + 1 gives 3 slots; the added 1 means even a weight
    // of 0 leaves a trace.
    const int32_t count = static_cast<int32_t>(static_cast<float>(size - 1) * clamped) + 1;
    for (int32_t i = 0; i < count; ++i)
        m_WeightedValues[static_cast<std::size_t>((m_WeightedValuesIndex + i) % size)] = value;
    // Widened to 64 bits because index plus count can exceed the int32 range in a very large ring.
    // A full-weight sample brings the index back to where it was.
    m_WeightedValuesIndex =
        static_cast<int32_t>((static_cast<int64_t>(m_WeightedValuesIndex) + count) % size);
}

float WeightedValue::GetWeightedValue() const {
    // Summed afresh on each call, so no rounding error builds up between samples.
    const float sum = std::accumulate(m_WeightedValues.begin(), m_WeightedValues.end(), 0.0f);
    return sum / static_cast<float>(m_WeightedValues.size());
}

}  // namespace Plumtide
