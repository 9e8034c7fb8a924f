#include "game/core/PropertyTweens.h"

#include "game/core/Extensions.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plumtide {
namespace {

// One float member of a component, read and written while the component lives.
template <class C>
Engine::TweenHandle TweenMember(C& target, float C::*member, float endValue, float duration) {
    const Engine::Handle<C> handle(target);
    Engine::TweenHandle tween =
        Engine::Tweens::Of(target.GetApp())
            .template To<float>([handle, member] { return handle ? (*handle).*member : 0.0f; },
                                [handle, member](float value) {
                                    if (handle) (*handle).*member = value;
                                },
                                endValue, duration);
    tween.SetTarget(target.GetObject());
    return tween;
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

}  // namespace Plumtide

namespace Brisklet {

Engine::TweenHandle Extensions::TweenFontSize(Engine::Text& target, float endValue,
                                              float duration) {
    return Plumtide::TweenMember(target, &Engine::Text::FontSize, endValue, duration);
}

}  // namespace Brisklet
