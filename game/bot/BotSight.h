#pragma once
// What the bot makes of the screen. A direction is where a screen point looks
// from the main camera, as (yaw to the right, pitch up) in degrees of the world.
// A hostage is a pair of figures, its body and its head, each as wide as it looks. The crosshair
// must never rest on a figure when a shot may leave, so the bot turns the view around them.

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Brisklet::BotSight {

// The direction of a world point through the camera; none when it is behind it.
std::optional<Engine::Vec2> DirectionOf(const Engine::Camera& camera, Engine::Vec2 screen,
                                        Engine::Vec3 point);
// The direction of the crosshair, the middle of the screen.
Engine::Vec2 ViewOf(const Engine::Camera& camera, Engine::Vec2 screen);
// From one direction to another, the short way round in yaw.
Engine::Vec2 Turn(Engine::Vec2 from, Engine::Vec2 to);

struct Figure {
    Engine::Vec2 From{0};
    Engine::Vec2 To{0};
    float Radius = 0;    // degrees around the line between the two
    float Distance = 0;  // metres from the camera
};

// A rounded part of a body seen through the camera, the line between two world
// points grown by `radius` metres. None while it is behind the camera.
std::optional<Figure> FigureOf(const Engine::Camera& camera, Engine::Vec2 screen, Engine::Vec3 from,
                               Engine::Vec3 to, float radius);

// Degrees from the figure's outline to the direction; negative inside it.
float Clearance(const Figure& figure, Engine::Vec2 direction);
// Whether the direction falls on a figure nearer than `nearerThan` metres, with
// `margin` degrees to spare.
bool Covered(std::span<const Figure> figures, Engine::Vec2 direction, float margin,
             float nearerThan);
// Whether the crosshair can turn straight from one direction to the other
// keeping `margin` degrees off every figure (or, starting nearer, no nearer).
bool SweepClear(Engine::Vec2 from, Engine::Vec2 to, std::span<const Figure> figures, float margin);
// The directions to turn through, ending with `to`, so that the crosshair never
// crosses a figure: straight when it can, else around one or two corners of the
// figures in the way. None when no such way is found.
std::optional<std::vector<Engine::Vec2>> PlanSweep(Engine::Vec2 from, Engine::Vec2 to,
                                                   std::span<const Figure> figures, float margin);

}  // namespace Brisklet::BotSight
