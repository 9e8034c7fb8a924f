/*
 * Turns calls on a handle into work on a node the handle does not own. The node is looked up again
 * on each call by slot index and generation, and a failed lookup makes the call do nothing. Option
 * setters go through Configure and write straight into the node; sequence calls go through Place,
 * which needs both the sequence and the item to resolve.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tweens.h"

namespace Engine {

TweenNode* TweenHandle::Node() const {
    return m_Tweens ? m_Tweens->Find(m_Index, m_Generation) : nullptr;
}

bool TweenHandle::IsActive() const {
    const TweenNode* node = Node();
    return node && node->IsActive();
}

bool TweenHandle::IsPlaying() const {
    // IsActive comes first because it also proves that the second lookup is not null.
    return IsActive() && Node()->HasBegun();
}

void TweenHandle::Kill() {
    if (TweenNode* node = Node()) node->Kill();
}

void TweenHandle::Complete() {
    if (TweenNode* node = Node()) node->Complete();
}

template <class Change>
TweenHandle& TweenHandle::Configure(Change change) {
    if (TweenNode* node = Node()) change(node->Options());
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return Configure([&](TweenOptions& o) { o.Easing = ease; });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return Configure([&](TweenOptions& o) { o.Delay = std::max(0.0f, seconds); });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    return Configure([&](TweenOptions& o) {
        // Folds the input into -1 or a count of at least one: -5 becomes -1, 0 becomes 1 and 3
        // stays 3.
        o.Loops = loops < 0 ? -1 : std::max(1, loops);
        o.Looping = type;
    });
}

TweenHandle& TweenHandle::SetScaledTime(bool scaled) {
    return Configure([&](TweenOptions& o) { o.ScaledTime = scaled; });
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    return Configure([&](TweenOptions& o) { o.Relative = relative; });
}

TweenHandle& TweenHandle::SetTarget(Handle<Object> target) {
    return Configure([&](TweenOptions& o) { o.Target = target; });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return Configure([&](TweenOptions& o) { o.OnComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    return Configure([&](TweenOptions& o) { o.OnUpdate = std::move(callback); });
}

SequenceTween* TweenSequence::Timeline() const {
    // The cast relies on the constructor from a plain handle being private: CreateSequence passes
    // it a slot holding a SequenceTween.
    return static_cast<SequenceTween*>(Node());
}

template <class Placement>
TweenSequence& TweenSequence::Place(const TweenHandle& item, Placement place) {
    SequenceTween* timeline = Timeline();
    if (TweenNode* node = item.Node(); timeline && node) place(*timeline, *node);
    return *this;
}

TweenSequence& TweenSequence::Append(const TweenHandle& item) {
    return Place(item, [](SequenceTween& timeline, TweenNode& node) { timeline.Append(node); });
}

TweenSequence& TweenSequence::Join(const TweenHandle& item) {
    return Place(item, [](SequenceTween& timeline, TweenNode& node) { timeline.Join(node); });
}

TweenSequence& TweenSequence::Insert(float time, const TweenHandle& item) {
    return Place(item,
                 [time](SequenceTween& timeline, TweenNode& node) { timeline.Insert(time, node); });
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Checked before the interval is made: an unset sequence has no m_Tweens to call, and one
    // already released would leave a stray tween playing on its own.
    if (Timeline()) Append(m_Tweens->Interval(seconds));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    // The callback is the completion of a tween of length 0. Without the check it would fire by
    // itself at a later pass when the sequence is gone.
    if (Timeline()) Append(m_Tweens->DelayedCall(0, std::move(callback)));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    if (Timeline()) Insert(time, m_Tweens->DelayedCall(0, std::move(callback)));
    return *this;
}

}  // namespace Engine
