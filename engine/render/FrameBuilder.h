#pragma once
// Turns the scene into the frame the window draws. It only reads: nothing in
// the game changes by being drawn, so a window run plays like a headless one.
//
// Every enabled camera on an active object draws, lowest Depth first, the
// enabled renderers and playing particle effects on the layers of its culling
// mask. Opaque meshes draw first, then transparent ones and particles farthest
// first. The first enabled light is the sun; its shadow map covers the ground
// ahead of the first camera. The UI comes last, over every camera.

#include <vector>

#include "engine/core/App.h"
#include "engine/render/Frame.h"

namespace Engine {

class Camera;
class Scene;

// Radius in metres of the area the sun's shadow map covers, and how far ahead
// of the first camera its centre lies.
inline constexpr float ShadowRadius = 30;
inline constexpr float ShadowAhead = 20;
inline constexpr Color NavigationLineColour{0.2f, 0.8f, 0.9f, 1.0f};

// Enabled cameras on active objects, lowest Depth first; equal depths keep scene order.
std::vector<Camera*> CamerasInDrawOrder(const Scene& scene);

// The frame at a screen size in pixels; with debugLines, the colliders' and the
// navigation mesh's lines too, when those modules are there.
Frame BuildFrame(App& app, Vec2 screenSize, bool debugLines);

}  // namespace Engine
