#pragma once
// One timeline the tween module plays: a delay, then one or more passes of one
// duration. A top-level tween is driven by the module's clock, a sequence's child by
// its sequence. Playing is a move of the play head; what lies on the way decides
// what runs: the start values are read when the head first passes the delay,
// the completion runs when it reaches the end going forwards.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType {
    Restart,       // every pass plays from the start
    BackAndForth,  // every second pass plays the one before backwards
    Incremental,   // every pass continues from where the last one ended
};

struct TweenOptions {
    Ease Easing = DefaultEase;
    float Delay = 0;
    int Loops = 1;  // -1: endless
    LoopType Looping = LoopType::Restart;
    bool ScaledTime = false;  // for a top-level tween; an item follows its sequence
    bool Relative = false;    // the end is an offset from the start value
    Handle<Object> Target;    // once set, the tween dies quietly with this object
    std::function<void()> OnComplete;
    std::function<void()> OnUpdate;
};

// Names a tween for failure reports: "OnComplete of a tween on 'Canvas/Coin'".
std::string TweenPlace(std::string_view what, const Handle<Object>& target);

class TweenNode {
public:
    static constexpr double NotStarted = -std::numeric_limits<double>::infinity();

    explicit TweenNode(double duration);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenOptions& Options() { return m_Options; }
    const TweenOptions& Options() const { return m_Options; }

    // Delay plus every pass; infinite when endless.
    double Length() const { return m_Options.Delay + PlayLength(); }
    // Moves the play head to `time`, counted from the tween's start (its delay included).
    void Goto(double time);
    // A top-level tween's frame: `deltaTime` further on; completes it at its end.
    void Advance(double deltaTime);
    // The play head back before the start, running nothing; with `recapture` the
    // start values are read again when it is next reached.
    void Rewind(bool recapture);
    // Stops for good, leaving the values as they are. Does nothing unless active.
    virtual void Kill();
    // Jumps to the end, running what lies on the way (callbacks, the completion).
    // Does nothing to an endless tween, or to one a sequence plays.
    void Complete();

    bool IsActive() const { return m_State == State::Active; }
    // Past its delay: the start values are read.
    bool HasBegun() const { return m_Captured; }

    TweenNode* Parent() const { return m_Parent; }
    void SetParent(TweenNode* parent) { m_Parent = parent; }
    uint32_t Slot() const { return m_Slot; }
    void SetSlot(uint32_t slot) { m_Slot = slot; }
    // The nodes this one plays (a sequence's items).
    virtual std::vector<TweenNode*> Children() const { return {}; }

protected:
    struct LoopPoint {
        int64_t Loop;
        float Eased;  // eased progress through that pass, mirrored on backward passes
    };

    double PassDuration() const { return m_Duration; }
    void SetPassDuration(double duration) { m_Duration = duration; }
    double PlayLength() const;
    bool IsMirrored(int64_t loop) const;
    // Where `time` (from the end of the delay) falls: pass and eased progress in it.
    LoopPoint At(double time) const;
    // Eased progress at `time` measured within the given pass, clamped to it.
    float EasedIn(int64_t loop, double time) const;

private:
    enum class State { Active, Completed, Killed };

    // Reads the start values.
    virtual void Capture() = 0;
    // Shows the tween at `to`, coming from `from` (both from the end of the delay;
    // `from` is negative when the head comes from before the start).
    virtual void Render(double from, double to) = 0;
    int64_t LoopCount() const;

    TweenOptions m_Options;
    double m_Duration;
    double m_Time = NotStarted;
    bool m_Captured = false;
    State m_State = State::Active;
    TweenNode* m_Parent = nullptr;
    uint32_t m_Slot = 0;
};

// A stretch of time with nothing to animate: intervals, callbacks, delayed calls.
class EmptyTween final : public TweenNode {
public:
    using TweenNode::TweenNode;

private:
    void Capture() override {}
    void Render(double, double) override {}
};

}  // namespace Engine
