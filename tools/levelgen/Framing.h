#pragma once
// What the player sees at a level's start aim: the main camera's pose for each
// arm pose, and whether a point shows inside the part of the screen the HUD
// leaves free at the narrowest of the phone screens (the same tall field of
// view on every screen, so the narrowest one shows the least).

#include "engine/core/Math.h"
#include "game/levels/ArmRotation.h"

namespace Brisklet::LevelGen {

// The narrowest portrait screen, 886x1920.
inline constexpr float NarrowestAspect = 886.0f / 1920.0f;
// The smallest field of view a gun starts a level with (degrees, vertical).
inline constexpr float StartFieldOfView = 45;
// The share of each edge of the screen the HUD covers: the level caption at the
// top, the bullet counter at the bottom, a little at the sides.
inline constexpr float HudMarginX = 0.06f, HudMarginTop = 0.1f, HudMarginBottom = 0.1f;
// A standing character's feet and the top of its head.
inline constexpr float CharacterHeight = 1.8f;

// The point's place on the screen at the start aim, from (0, 0) at the bottom
// left to (1, 1) at the top right; z is its depth before the camera.
Engine::Vec3 StartViewportPoint(Engine::Vec3 point, Brisklet::ArmRotation pose,
                                float aspect = NarrowestAspect);
// Whether the point shows clear of the HUD's margins at the start aim.
bool IsFramed(Engine::Vec3 point, Brisklet::ArmRotation pose, float aspect = NarrowestAspect);
// Whether a character standing there shows from its feet to its head.
bool IsCharacterFramed(Engine::Vec3 feet, Brisklet::ArmRotation pose,
                       float aspect = NarrowestAspect);

}  // namespace Brisklet::LevelGen
