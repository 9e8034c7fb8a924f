#pragma once
// A real camera: what the renderer draws the world (or one layer of it) through.
// It looks along its object's +Z with +Y up. The screen size in pixels is given
// to each query, since the window may change size; pixels count from the
// bottom-left corner. Rendering runs cameras in order of Depth, lowest first.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = Axis::Forward;  // unit length
};

class Camera : public Component {
public:
    float FieldOfView = 60;    // vertical, degrees
    float NearClip = 0.3f;     // metres
    float FarClip = 1000;      // metres
    int32_t CullingMask = -1;  // bit n set: draws objects on layer n; -1 is every layer
    float Depth = 0;           // draw order, lowest first

    static void Describe(ComponentType<Camera>& type);

    bool DrawsLayer(int layer) const;
    // Width over height; 1 for an empty screen.
    static float Aspect(Vec2 screenSize);

    // World to view space (view space keeps +Z forward); the object's scale is ignored.
    Mat4 ViewMatrix() const;
    // View to clip space, depth -1 at the near plane to 1 at the far plane.
    Mat4 ProjectionMatrix(Vec2 screenSize) const;

    // From the near plane through a screen point; the centre gives the camera's forward.
    Ray ScreenPointToRay(Vec2 pixels, Vec2 screenSize) const;
    // x and y in 0..1 from the bottom-left of the view, z the distance in metres in
    // front of the camera along its forward (negative behind it).
    Vec3 WorldToViewportPoint(Vec3 worldPoint, Vec2 screenSize) const;

protected:
    // Joins and leaves the app's CameraList.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
