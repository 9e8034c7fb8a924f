#pragma once
// A moving average over a fixed ring of samples; a sample may take several
// slots at once, so its weight decides how much of the history it replaces.

#include <cstdint>
#include <vector>

namespace Plumtide {

class WeightedValue {
public:
    // A ring of `size` zeros; `size` must be at least 1 (std::invalid_argument).
    explicit WeightedValue(int32_t size);

    // Writes `value` into trunc((size - 1) * weight) + 1 slots from the current one,
    // wrapping around; a weight of 1 fills the ring, 0 takes one slot. Weights
    // outside [0, 1] count as the nearer end, NaN as 0.
    void AddWeightedValue(float value, float weight);
    // The mean of every slot, unwritten ones counting as 0.
    float GetWeightedValue() const;

private:
    std::vector<float> m_WeightedValues;
    int32_t m_WeightedValuesIndex = 0;
};

}  // namespace Plumtide
