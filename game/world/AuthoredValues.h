#pragma once
// Authored character values that must not be negative. A bad one is reported
// once with the object and the field, and the field's default is used, so that
// the level still plays.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

template <class V>
void RequireNotNegative(const Engine::Object& object, const char* component, const char* field,
                        V& value, V fallback) {
    if (value >= 0) return;
    Engine::Log::Error(
        "{}: {} {} is negative ({}); health, damage and times are 0 or more, "
        "using {}",
        object.Path(), component, field, value, fallback);
    value = fallback;
}
