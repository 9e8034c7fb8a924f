#pragma once
// A loose body part: shots and blasts shove it as they shove a loose prop.

#include "game/world/props/OfficePropBulletCollision.h"

class LimbBulletCollision : public OfficePropBulletCollision {};
