#pragma once
// The one seeded random source. The generator and every distribution are our
// own, so a seed gives the same draws on every platform and standard library.

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { SetSeed(seed); }

    void SetSeed(uint64_t seed);
    uint64_t Seed() const { return m_Seed; }

    // Uniform 32-bit draw.
    uint32_t Next();
    // Integer in [min, maxExclusive); min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();

private:
    uint64_t m_Seed = 0;
    uint64_t m_State = 0;
};

}  // namespace Engine
