#pragma once
// A camera position the director can hand the main camera to: its object's
// pose, a lens and a priority. While active and enabled it is a candidate; the
// candidate with the highest priority is live (see CameraDirector.h).

#include <cstdint>

#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

template <class T>
class ComponentType;

class VirtualCamera : public Component {
public:
    int32_t Priority = 10;
    float FieldOfView = 60;  // vertical, degrees
    // When set, the camera's object stays at this object's world position plus FollowOffset.
    Handle<Object> Follow;
    Vec3 FollowOffset{0};  // world axes, metres
    // When set, the camera's object faces this object's world position.
    Handle<Object> LookAt;

    static void Describe(ComponentType<VirtualCamera>& type);

    // Places the camera's object after its Follow and LookAt targets. The director
    // does this for every candidate in its late pass, before it blends.
    void TrackTargets();
    // The object's world pose with this camera's lens.
    CameraPose Pose() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
