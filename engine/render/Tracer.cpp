/*
 * Stretches a child object between its parent's position and a world-space start point that
 * OnStart fixes once, so the streak grows as the projectile leaves and then trails at its full
 * length.
 */
#include "engine/render/Tracer.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

void Tracer::Describe(ComponentType<Tracer>& type) {
    type.Field("StartOffset", &Tracer::StartOffset)
        .Field("Length", &Tracer::Length)
        .Field("Width", &Tracer::Width);
}

void Tracer::OnStart() {
    const Object* projectile = GetObject().Parent();
    const Transform& from = projectile ? projectile->GetTransform() : GetTransform();
    m_Start = from.Position() + from.Rotation() * StartOffset;
    // Places the streak at once, so the box is not left at its authored size until the next late
    // frame.
    OnLateFrame();
}

void Tracer::OnLateFrame() {
    const Object* projectile = GetObject().Parent();
    if (!projectile) return;
    const Vec3 head = projectile->GetTransform().Position();
    const Vec3 back = m_Start - head;
    const float distance = glm::length(back);
    const float length = std::min(distance, Length);
    Transform& streak = GetTransform();
    // Too short to give a direction: dividing by a distance near zero would spoil the rotation.
    if (length < 1e-4f) {
        streak.SetLocalScale(Vec3(0));
        return;
    }
    const Vec3 along = back / distance;
    // The box is centred on its origin, hence half the length back from the head.
    streak.SetPositionAndRotation(head + along * (length / 2), LookRotation(-along));
    streak.SetLocalScale({Width, Width, length});
}

}  // namespace Engine
