#pragma once
// Tweens of properties the tweening facility does not animate by itself: a
// virtual camera's field of view (the crosshair zoom), a filled image's fill
// amount (chest progress bars), a canvas group's alpha (the level-progress
// reveal), an element's anchored height (sliding panels) and a text's font
// size (the ammunition pulse).
// Each runs from the value at the tween's start to endValue over duration
// seconds and ends quietly with its target; ease and time mode are the caller's.
// The font-size tween is Brisklet::Extensions::TweenFontSize, defined with these.

#include "engine/tween/TweenHandle.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class VirtualCamera;
}  // namespace Engine

namespace Plumtide {

struct VirtualCameraExtensions {
    static Engine::TweenHandle TweenFieldOfView(Engine::VirtualCamera& virtualCam, float endValue,
                                                float duration);
};

struct FilledImageExtensions {
    static Engine::TweenHandle TweenFillAmount(Engine::Image& image, float endValue,
                                               float duration);
};

struct CanvasGroupExtensions {
    static Engine::TweenHandle TweenAlpha(Engine::CanvasGroup& group, float endValue,
                                          float duration);
};

struct RectTransformExtensions {
    // The x of the anchored position; y stays as it is.
    static Engine::TweenHandle TweenAnchorPosX(Engine::RectTransform& rect, float endValue,
                                               float duration);
    // The y of the anchored position; x stays as it is.
    static Engine::TweenHandle TweenAnchorPosY(Engine::RectTransform& rect, float endValue,
                                               float duration);
};

}  // namespace Plumtide
