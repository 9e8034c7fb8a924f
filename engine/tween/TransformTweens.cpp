/*
 * Animates position, scale and rotation by pairing a Transform reader and writer with a rule for
 * the end value. TransformTween routes both accessors through the object handle, and Add registers
 * the node. The reader and the end rule are called when the tween begins, not when these methods
 * run, so a change made in between counts.
 */
#include "engine/tween/TransformAccess.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

template <Tweenable T>
std::unique_ptr<TweenNode> TransformTween(Handle<Object> target,
                                          std::function<T(const Transform&)> read,
                                          std::function<void(Transform&, T)> write,
                                          typename ValueTween<T>::EndFor end, float duration) {
    auto node = std::make_unique<ValueTween<T>>(ReadFrom(target, std::move(read)),
                                                WriteTo(target, std::move(write)), std::move(end),
                                                duration);
    node->Options().Target = target;
    return node;
}

// Ignores the start value, yet still serves relative tweens: Capture passes the result through
// Offset, so a float end of 3 from a start of 2 ends at 5.
template <Tweenable T>
typename ValueTween<T>::EndFor Fixed(T end) {
    return [end](const T&) { return end; };
}

Vec3 PositionIn(const Transform& transform, Space space) {
    return space == Space::World ? transform.Position() : transform.LocalPosition();
}

void SetPositionIn(Transform& transform, Space space, Vec3 position) {
    if (space == Space::World) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
}

}  // namespace

TweenHandle Tweens::Move(Handle<Object> target, Vec3 to, float duration, Space space) {
    return Add(TransformTween<Vec3>(
        target, [space](const Transform& t) { return PositionIn(t, space); },
        [space](Transform& t, Vec3 position) { SetPositionIn(t, space, position); }, Fixed(to),
        duration));
}

TweenHandle Tweens::MoveAxis(Handle<Object> target, Coord axis, float to, float duration,
                             Space space) {
    const auto i = static_cast<int>(axis);
    return Add(TransformTween<float>(
        target, [space, i](const Transform& t) { return PositionIn(t, space)[i]; },
        [space, i](Transform& t, float value) {
            // The whole position is read again on each update, so the other two axes keep whatever
            // was written to them meanwhile; tweens on different axes can run together.
            Vec3 position = PositionIn(t, space);
            position[i] = value;
            SetPositionIn(t, space, position);
        },
        Fixed(to), duration));
}

TweenHandle Tweens::LocalScale(Handle<Object> target, Vec3 to, float duration) {
    return Add(TransformTween<Vec3>(target, &Transform::LocalScale, &Transform::SetLocalScale,
                                    Fixed(to), duration));
}

TweenHandle Tweens::LocalRotate(Handle<Object> target, Quat to, float duration) {
    return Add(TransformTween<Quat>(target, &Transform::LocalRotation, &Transform::SetLocalRotation,
                                    Fixed(to), duration));
}

TweenHandle Tweens::LocalRotate(Handle<Object> target, Vec3 eulerDegrees, float duration,
                                RotateMode mode) {
    // A quaternion holds an orientation and no count of turns, so (0, 360, 0) from zero angles
    // goes nowhere here. FullTurn treats the angles as plain numbers: from a reading of 350 to 10
    // it runs back through 340 degrees.
    if (mode == RotateMode::Shortest)
        return LocalRotate(target, EulerToQuat(eulerDegrees), duration);
    return Add(TransformTween<Vec3>(target, &Transform::LocalEulerAngles,
                                    &Transform::SetLocalEulerAngles, Fixed(eulerDegrees),
                                    duration));
}

TweenHandle Tweens::LookAt(Handle<Object> target, Vec3 worldPoint, float duration) {
    // Capture calls this once the start rotation is read, so the direction is not updated if the
    // object moves later. Without the object the end equals the start.
    auto facing = [target, worldPoint](const Quat& start) {
        const Object* object = target.Get();
        return object ? LookRotation(worldPoint - object->GetTransform().Position()) : start;
    };
    return Add(TransformTween<Quat>(target, &Transform::Rotation, &Transform::SetRotation, facing,
                                    duration));
}

}  // namespace Engine
