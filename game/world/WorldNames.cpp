/*
 * Builds the lookup tables that turn zombie types, zombie states and hostage states into names and
 * back to numbers. Each table is a function-local static, constructed on the first call and then
 * handed out by reference.
 */
#include "game/world/WorldNames.h"

const Engine::EnumNames& ZombieTypeNames() {
    static const Engine::EnumNames names = {
        {"Basic", 0}, {"Baseball", 1}, {"Football", 2}, {"Boss", 3}, {"Bomber", 4}};
    return names;
}

const Engine::EnumNames& ZombieStateNames() {
    static const Engine::EnumNames names = {{"None", 0},    {"Moving", 1},    {"Standing", 2},
                                            {"Falling", 3}, {"Attacking", 4}, {"Dead", 5}};
    return names;
}

const Engine::EnumNames& HostageStateNames() {
    static const Engine::EnumNames names = {{"None", 0},      {"Standing", 1}, {"Falling", 2},
                                            {"Celebrate", 3}, {"Escaping", 4}, {"Dead", 5}};
    return names;
}
