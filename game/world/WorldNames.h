#pragma once
// Names of the world's enumerations, as content and traces spell them.

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/world/HostageState.h"
#include "game/world/ZombieState.h"
#include "game/world/ZombieType.h"

const Engine::EnumNames& ZombieTypeNames();
const Engine::EnumNames& ZombieStateNames();
const Engine::EnumNames& HostageStateNames();

template <class E>
std::string NameOf(E value, const Engine::EnumNames& names) {
    return Engine::Detail::EnumToJson(static_cast<int64_t>(value), names)
        .template get<std::string>();
}
