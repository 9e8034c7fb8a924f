#pragma once
// Weak handles to tweens and sequences: small, copyable, and safe to use after
// the tween has ended. A handle stays set until its owner resets it, whatever
// became of the tween, so "is a tween stored here" and "is it still running" are
// separate questions. Setters chain and do nothing once the tween is gone; set
// them in the frame the tween is made (it begins at the next tween pass). A
// handle must not be used after its App is destroyed.

#include <cstdint>
#include <functional>

#include "engine/tween/TweenNode.h"

namespace Engine {

class Tweens;
class SequenceTween;

class TweenHandle {
public:
    TweenHandle() = default;

    bool IsSet() const { return m_Index != 0; }
    void Reset() { *this = TweenHandle(); }
    // Neither completed nor killed.
    bool IsActive() const;
    // Active and past its delay (for an item, reached by its sequence).
    bool IsPlaying() const;
    // Stops now and leaves the values where they are; runs no completion callback.
    // A completed, killed or unset tween is left alone.
    void Kill();
    // Jumps to the end values and runs the callbacks on the way, the completion
    // included; an endless tween or a sequence's item is left alone.
    void Complete();

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `loops` passes, -1 for endless; the tween completes after duration x loops.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Scaled game time instead of the module's default (unscaled unless changed).
    TweenHandle& SetScaledTime(bool scaled = true);
    // The end becomes an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // The tween dies quietly when `target` is destroyed: no callback runs.
    TweenHandle& SetTarget(Handle<Object> target);
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every update of the value.
    TweenHandle& OnUpdate(std::function<void()> callback);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Tweens;
    friend class TweenSequence;

    TweenHandle(Tweens* tweens, uint32_t index, uint32_t generation)
        : m_Tweens(tweens), m_Index(index), m_Generation(generation) {}
    TweenNode* Node() const;
    template <class Change>
    TweenHandle& Configure(Change change);

    Tweens* m_Tweens = nullptr;
    uint32_t m_Index = 0;
    uint32_t m_Generation = 0;
};

// A handle to a sequence, with the calls that fill it. Each item must be active
// and in no other sequence; endless items play once. A sequence begins at the
// next tween pass, so it can be filled and handed to a caller in the same frame.
class TweenSequence : public TweenHandle {
public:
    TweenSequence() = default;

    // After everything already there.
    TweenSequence& Append(const TweenHandle& item);
    // At the start of the item added last.
    TweenSequence& Join(const TweenHandle& item);
    // At `time` seconds from the sequence's start.
    TweenSequence& Insert(float time, const TweenHandle& item);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    // A callback at exactly the sequence's end still runs; one at 0 runs first.
    TweenSequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class Tweens;
    explicit TweenSequence(const TweenHandle& handle) : TweenHandle(handle) {}
    SequenceTween* Timeline() const;
    template <class Placement>
    TweenSequence& Place(const TweenHandle& item, Placement place);
};

}  // namespace Engine
