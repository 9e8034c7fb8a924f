#pragma once
// The shotgun fires as any gun does; its spread comes from its projectile, a
// ShotgunChoke that turns into pellets as soon as it is made.

#include "game/player/Gun.h"

class Shotgun : public Gun {};
