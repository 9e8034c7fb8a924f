#pragma once
// A 64-bit hash for navigation bakes: the key of what a mesh is built from and
// the checksum of a baked tile. It hashes values, not memory, so the result is
// the same on every machine; it is no defence against deliberate collisions.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace Engine {

class BakeHash {
public:
    void Add(uint64_t value) {
        m_State = (m_State ^ Mix(value)) * Multiplier;
        m_State = std::rotl(m_State, 29);
        ++m_Count;
    }
    void Add(uint32_t value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    // Eight bytes at a time, little-endian, then the tail and the length.
    void Add(std::span<const unsigned char> bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) Add(LoadLittleEndian(bytes.data() + i, 8));
        Add(LoadLittleEndian(bytes.data() + i, bytes.size() - i));
        Add(static_cast<uint64_t>(bytes.size()));
    }

    uint64_t Value() const { return Mix(m_State ^ m_Count); }

private:
    static constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15ull;

    // The finaliser of splitmix64: every input bit reaches every output bit.
    static uint64_t Mix(uint64_t x) {
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
    static uint64_t LoadLittleEndian(const unsigned char* p, std::size_t count) {
        uint64_t value = 0;
        if (count == 0) return value;  // an empty run may have no storage at all
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, p, count);
        } else {
            for (std::size_t i = 0; i < count; ++i) value |= static_cast<uint64_t>(p[i]) << (8 * i);
        }
        return value;
    }

    uint64_t m_State = 0x6A09E667F3BCC908ull;
    uint64_t m_Count = 0;
};

}  // namespace Engine
