#pragma once
// Timed sequences: C++20 coroutines run by the loop on behalf of a component.
//
//   Sequence Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   m_Blink = StartSequence(Blink());
//
// A sequence runs synchronously up to its first wait when started. It stops when
// it returns, when it is stopped, when its owner is destroyed or when the owner's
// object becomes inactive. A sequence that is a member function of a component
// (or whose first parameter is a component) may run on another owner, as a level
// runs a game manager's delayed completion; it also stops when that component is
// destroyed, so it never runs on behalf of a dead object. What a sequence throws
// is logged with its owner and ends it (Failure.h). Waits:
//   WaitForSeconds(s)          seconds of scaled game time (frozen at time scale 0)
//   WaitForSecondsRealtime(s)  seconds of real time
//   NextFrame()                the next frame's sequence pass
//   NextPhysicsStep()          the end of the next physics step (none at time scale 0)
//   EndOfFrame()               after this frame's rendering

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Component;
class SequenceRunner;

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, NextPhysicsStep, EndOfFrame };

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceRunner* Runner = nullptr;
        uint64_t Id = 0;
        std::exception_ptr Failure;
        AnchorRef Builder;  // the component it is a member of, if any

        promise_type() = default;
        // A member coroutine's first argument is its object. (A lambda's closure is
        // incomplete here, so the test is a cast that may fail, not a trait.)
        template <class Self, class... Args>
        requires requires(const Self& self) { static_cast<const Component&>(self); }
        explicit promise_type(Self& self, Args&...)
            : Builder(static_cast<const HandleTarget&>(self).Anchor()) {}

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = {}; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (m_Handle) m_Handle.destroy();
    }

private:
    friend class SequenceRunner;
    explicit Sequence(CoroutineHandle handle) : m_Handle(handle) {}
    CoroutineHandle Release() {
        CoroutineHandle h = m_Handle;
        m_Handle = {};
        return h;
    }
    CoroutineHandle m_Handle;
};

// Identifies one started sequence; stale after it ends.
struct SequenceHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// Base of the awaitables below: suspends the sequence with one wait.
struct SequenceWait {
    WaitKind Kind;
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle handle) const;
    void await_resume() const noexcept {}
};

inline SequenceWait WaitForSeconds(double seconds) {
    return {WaitKind::ScaledSeconds, seconds};
}
inline SequenceWait WaitForSecondsRealtime(double seconds) {
    return {WaitKind::RealSeconds, seconds};
}
inline SequenceWait NextFrame() {
    return {WaitKind::NextFrame, 0};
}
inline SequenceWait NextPhysicsStep() {
    return {WaitKind::NextPhysicsStep, 0};
}
inline SequenceWait EndOfFrame() {
    return {WaitKind::EndOfFrame, 0};
}

class Time;

// Runs every started sequence; owned by the App, driven by its loop.
class SequenceRunner {
public:
    explicit SequenceRunner(const Time& time) : m_Time(time) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs `sequence` up to its first wait on behalf of `owner`.
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    // Those it owns (its object's deactivation, its destruction).
    void StopAll(const Component& owner);
    // Those it owns or is the builder of (its destruction).
    void StopEverythingOf(const Component& component);
    bool IsRunning(SequenceHandle handle) const;
    std::size_t RunningCount() const { return m_Entries.size(); }

    // Loop passes: resume what waits for the pass and whose wait has ended.
    void ResumeFrameWaits();
    void ResumePhysicsStepWaits();
    void ResumeEndOfFrameWaits();

private:
    friend struct SequenceWait;
    struct Entry {
        uint64_t Id;
        Handle<Component> Owner;
        AnchorRef Builder;
        Sequence::CoroutineHandle Coroutine;
        WaitKind Kind = WaitKind::None;
        double Due = 0;
        uint64_t ArmedFrame = 0;
        uint64_t ArmedStep = 0;
        bool StopRequested = false;
    };

    void Arm(uint64_t id, WaitKind kind, double seconds);
    void Resume(uint64_t id);
    void StopWhere(bool (*matches)(const Entry&, const Component&), const Component& component);
    void ResumeWhere(bool (SequenceRunner::*isDue)(const Entry&) const);
    bool FrameWaitIsDue(const Entry& entry) const;
    bool PhysicsWaitIsDue(const Entry& entry) const;
    bool EndOfFrameWaitIsDue(const Entry& entry) const;
    Entry* Find(uint64_t id);
    void Erase(uint64_t id);

    const Time& m_Time;
    std::vector<Entry> m_Entries;
    uint64_t m_NextId = 0;
    std::vector<uint64_t> m_Resuming;  // ids being resumed, innermost last
};

}  // namespace Engine
