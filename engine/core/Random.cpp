/*
 * Advances a 64-bit state by a multiply and an add, and scrambles the previous state into 32
 * output bits. The integer, float and vector draws all come down to Next(). The rejection loops
 * use a varying number of draws, so the results after a seed depend on the exact order of calls.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

// PCG32 (XSH-RR variant), stream fixed.
namespace {
constexpr uint64_t Multiplier = 6364136223846793005ULL;
constexpr uint64_t Increment = 1442695040888963407ULL;
}  // namespace

void Random::SetSeed(uint64_t seed) {
    m_Seed = seed;
    m_State = 0;
    Next();
    m_State += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = m_State;
    m_State = old * Multiplier + Increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift by 32, undefined for a 32-bit value, into 0 when the rotation is
    // 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

// An empty range returns without using a draw. For a span of 6 the threshold is 4, so a low half
// of 0 to 3 is drawn again.
int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-shift with rejection keeps the draw unbiased.
    uint64_t product = static_cast<uint64_t>(Next()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const auto threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
    // 24 bits over [0, 2^24] inclusive, so both 0 and 1 can come out.
    const uint32_t bits = Next() % ((1u << 24) + 1);
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces fix the evaluation order, so x, y and z take their draws in that order.
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        // Points very near the centre are redrawn, which keeps the division away from zero.
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine
