/*
 * Animates single float properties of engine components. Each public function picks one float and
 * hands it to TweenFloat, directly or through TweenMember. TweenFloat registers a getter and a
 * setter with the application's tweens and returns the handle to the caller. Both reach the
 * component through a handle that is tested on every call, so a component destroyed midway is not
 * touched.
 */
#include "game/core/PropertyTweens.h"

#include "game/core/Extensions.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plumtide {
namespace {

// One float of a component, reached through `field`, read and written while the
// component lives.
template <class C, class Field>
Engine::TweenHandle TweenFloat(C& target, Field field, float endValue, float duration) {
    // The lambdas outlive this call, so they copy the handle; capturing the reference would leave
    // it dangling once the component is gone.
    const Engine::Handle<C> handle(target);
    Engine::TweenHandle tween =
        Engine::Tweens::Of(target.GetApp())
            .template To<float>([handle, field] { return handle ? field(*handle) : 0.0f; },
                                [handle, field](float value) {
                                    // The same accessor serves reading and writing, so it must
                                    // return a reference to the float, not a copy.
                                    if (handle) field(*handle) = value;
                                },
                                endValue, duration);
    tween.SetTarget(target.GetObject());
    return tween;
}

// Suits floats that are direct members. A float inside a member, such as AnchoredPosition.x, has
// no member pointer and needs a lambda.
template <class C>
Engine::TweenHandle TweenMember(C& target, float C::*member, float endValue, float duration) {
    return TweenFloat(
        target, [member](C& c) -> float& { return c.*member; }, endValue, duration);
}

}  // namespace

Engine::TweenHandle VirtualCameraExtensions::TweenFieldOfView(Engine::VirtualCamera& virtualCam,
                                                              float endValue, float duration) {
    return TweenMember(virtualCam, &Engine::VirtualCamera::FieldOfView, endValue, duration);
}

Engine::TweenHandle FilledImageExtensions::TweenFillAmount(Engine::Image& image, float endValue,
                                                           float duration) {
    return TweenMember(image, &Engine::Image::FillAmount, endValue, duration);
}

Engine::TweenHandle CanvasGroupExtensions::TweenAlpha(Engine::CanvasGroup& group, float endValue,
                                                      float duration) {
    return TweenMember(group, &Engine::CanvasGroup::Alpha, endValue, duration);
}

Engine::TweenHandle RectTransformExtensions::TweenAnchorPosX(Engine::RectTransform& rect,
                                                             float endValue, float duration) {
    // Only x is written, so this can run beside TweenAnchorPosY on the same element without either
    // undoing the other.
    return TweenFloat(
        rect, [](Engine::RectTransform& r) -> float& { return r.AnchoredPosition.x; }, endValue,
        duration);
}

Engine::TweenHandle RectTransformExtensions::TweenAnchorPosY(Engine::RectTransform& rect,
                                                             float endValue, float duration) {
    return TweenFloat(
        rect, [](Engine::RectTransform& r) -> float& { return r.AnchoredPosition.y; }, endValue,
        duration);
}

}  // namespace Plumtide

namespace Brisklet {

Engine::TweenHandle Extensions::TweenFontSize(Engine::Text& target, float endValue,
                                              float duration) {
    // The helper sits in Plumtide's unnamed namespace, so this definition must stay in the same
    // source file to reach it.
    return Plumtide::TweenMember(target, &Engine::Text::FontSize, endValue, duration);
}

}  // namespace Brisklet
