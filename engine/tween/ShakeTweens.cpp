/*
 * Builds tweens that move a transform's local position or local Euler angles along a path of
 * offsets. Each public method turns vibrato and duration into a segment count at once, but leaves
 * the path itself to a callable handed to the OffsetTween. Add then registers the node with the
 * module and returns its handle.
 */
#include "engine/tween/OffsetTween.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

using Vec3Reader = Vec3 (Transform::*)() const;
using Vec3Writer = void (Transform::*)(Vec3);

std::unique_ptr<TweenNode> OffsetOn(Handle<Object> target, Vec3Reader read, Vec3Writer write,
                                    OffsetTween::PathMaker makePath, float duration) {
    auto node = std::make_unique<OffsetTween>(
        ReadFrom<Vec3>(target, read), WriteTo<Vec3>(target, write), std::move(makePath), duration);
    // With the target in the options, Goto kills the tween once the object is gone; the accessors
    // alone would leave it running and its callbacks firing.
    node->Options().Target = target;
    return node;
}

std::unique_ptr<TweenNode> Shake(Random& random, Handle<Object> target, Vec3Reader read,
                                 Vec3Writer write, float duration, Vec3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    const int segments = ShakeSegments(vibrato, duration);
    // The node takes this callable with it after Shake returns, so the numbers are copied; only
    // the generator is held by reference and must outlive the tween.
    auto makePath = [&random, segments, strength, randomness, fadeOut] {
        return ShakeOffsets(random, segments, strength, randomness, fadeOut);
    };
    return OffsetOn(target, read, write, makePath, duration);
}

}  // namespace

TweenHandle Tweens::ShakePosition(Handle<Object> target, float duration, Vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Add(Shake(m_App.GetRandom(), target, &Transform::LocalPosition,
                     &Transform::SetLocalPosition, duration, strength, vibrato, randomness,
                     fadeOut));
}

TweenHandle Tweens::ShakeRotation(Handle<Object> target, float duration, Vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Add(Shake(m_App.GetRandom(), target, &Transform::LocalEulerAngles,
                     &Transform::SetLocalEulerAngles, duration, strength, vibrato, randomness,
                     fadeOut));
}

TweenHandle Tweens::PunchPosition(Handle<Object> target, Vec3 punch, float duration, int vibrato,
                                  float elasticity) {
    const int segments = ShakeSegments(vibrato, duration);
    // A punch draws no random numbers, so it skips Shake and captures only copies.
    auto makePath = [segments, punch, elasticity] {
        return PunchOffsets(segments, punch, elasticity);
    };
    return Add(OffsetOn(target, &Transform::LocalPosition, &Transform::SetLocalPosition, makePath,
                        duration));
}

}  // namespace Engine
