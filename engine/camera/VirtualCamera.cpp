/*
 * Offers its object's pose and lens to the director while enabled. OnEnable and OnDisable add and
 * remove it as a candidate; TrackTargets moves the object and Pose reads the result, so tracking
 * comes first in a pass.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraDirector.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace Engine {

void VirtualCamera::Describe(ComponentType<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::Priority)
        .Field("FieldOfView", &VirtualCamera::FieldOfView)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("LookAt", &VirtualCamera::LookAt);
}

void VirtualCamera::TrackTargets() {
    Transform& transform = GetTransform();
    // Position comes before rotation because the look direction is measured from the new place.
    // Following (0, 0, 5) with offset (0, 2, -3) puts the camera at (0, 2, 2).
    if (const Object* follow = Follow.Get())
        transform.SetPosition(follow->GetTransform().Position() + FollowOffset);
    if (const Object* target = LookAt.Get()) {
        // A target on the camera itself gives no direction; the camera keeps its rotation.
        const Vec3 toTarget = target->GetTransform().Position() - transform.Position();
        if (glm::dot(toTarget, toTarget) > 0) transform.SetRotation(LookRotation(toTarget));
    }
}

CameraPose VirtualCamera::Pose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), FieldOfView};
}

void VirtualCamera::OnEnable() {
    CameraDirector::Of(GetApp()).AddCandidate(*this);
}

void VirtualCamera::OnDisable() {
    CameraDirector::Of(GetApp()).RemoveCandidate(*this);
}

}  // namespace Engine
