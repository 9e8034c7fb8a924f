/*
 * Turns the pose of the camera's object and its lens fields into matrices, picking rays and
 * viewport points, worked out afresh on each call. WorldToViewportPoint goes through ViewMatrix,
 * while ScreenPointToRay goes the other way from the pose itself; both rest on the same
 * half-height and Aspect, so they must change together. Enabling and disabling keep the CameraList
 * in step.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraList.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

void Camera::Describe(ComponentType<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip)
        .Field("CullingMask", &Camera::CullingMask)
        .Field("Depth", &Camera::Depth);
}

void Camera::OnEnable() {
    CameraList::Of(GetApp()).Add(*this);
}

void Camera::OnDisable() {
    // Looks the list up without Of, so that disabling never installs a new one.
    if (CameraList* list = GetApp().FindModule<CameraList>()) list->Remove(*this);
}

bool Camera::DrawsLayer(int layer) const {
    // Tested before the shift, which is undefined for a negative count.
    if (layer < 0 || layer >= LayerCount) return false;
    // A mask of 5 draws layers 0 and 2.
    return (static_cast<uint32_t>(CullingMask) >> layer) & 1u;
}

float Camera::Aspect(Vec2 screenSize) {
    return screenSize.x > 0 && screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Mat4 pose =
        glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(Vec2 screenSize) const {
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(screenSize), NearClip, FarClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixels, Vec2 screenSize) const {
    const Transform& transform = GetTransform();
    // Where the point lies on the plane one metre in front of the camera.
    const float halfHeight = std::tan(glm::radians(FieldOfView) / 2);
    // Keeps an empty screen from dividing by zero.
    const Vec2 size = glm::max(screenSize, Vec2(1));
    // On a 1080 x 1920 screen, pixel (1080, 960) gives (1, 0): right edge, half-way up.
    const Vec2 centred = pixels / size * 2.0f - 1.0f;
    const Vec3 local(centred.x * halfHeight * Aspect(screenSize), centred.y * halfHeight, 1);
    const Quat rotation = transform.Rotation();
    // Local has z = 1, so scaling it before normalising puts the origin exactly on the near plane,
    // off-centre points included.
    return {transform.Position() + rotation * (local * NearClip), glm::normalize(rotation * local)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint, Vec2 screenSize) const {
    const Vec3 local = Vec3(ViewMatrix() * Vec4(worldPoint, 1));
    const float halfHeight = std::tan(glm::radians(FieldOfView) / 2);
    // Avoids dividing by zero in the camera's own plane; the returned z is still the true 0.
    // Behind the camera the negative depth mirrors x and y, so callers need to check z.
    const float depth = local.z != 0 ? local.z : 1e-6f;
    const Vec2 onPlane =
        Vec2(local.x / (halfHeight * Aspect(screenSize)), local.y / halfHeight) / depth;
    return {onPlane.x * 0.5f + 0.5f, onPlane.y * 0.5f + 0.5f, local.z};
}

}  // namespace Engine
