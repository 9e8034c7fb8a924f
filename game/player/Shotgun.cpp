/*
 * Instantiates the shared gun field description for Shotgun, which adds no fields.
 */
#include "game/player/Shotgun.h"

#include "game/player/GunFields.h"

template void Gun::Describe<Shotgun>(Engine::ComponentType<Shotgun>& type);
