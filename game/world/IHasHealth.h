#pragma once

#include <cstdint>

// What a floating health bar reads of its owner.
class IHasHealth {
public:
    virtual ~IHasHealth() = default;
    virtual int32_t TotalHealth() const = 0;
    virtual int32_t CurrentHealth() const = 0;
};
