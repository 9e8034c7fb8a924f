#pragma once
// One-shot timers: run a callback once after a delay of scaled or real time.
// A timer never fires inside Schedule, even with a delay of 0; it fires at the
// loop's next timer pass. Timers have no owner: callbacks check what they touch.
// What a callback throws is logged and the other due timers still fire.

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Time;

enum class Clock { Scaled, Real };

struct TimerHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

class TimerService {
public:
    explicit TimerService(const Time& time) : m_Time(time) {}

    TimerHandle Schedule(double delaySeconds, std::function<void()> callback,
                         Clock clock = Clock::Scaled);
    // Cancelling a fired or unknown timer does nothing.
    void Cancel(TimerHandle handle);
    bool IsPending(TimerHandle handle) const;

    // Fires the timers that are due, in order of due time then of scheduling.
    // Timers scheduled by these callbacks wait for the next pass.
    void FireDue();

private:
    struct Timer {
        uint64_t Id;
        Clock TimeBase;
        double Due;
        std::function<void()> Callback;
    };
    double Now(Clock clock) const;

    const Time& m_Time;
    std::vector<Timer> m_Timers;
    std::vector<Timer>* m_Firing = nullptr;  // the due list of a pass in progress
    uint64_t m_NextId = 0;
};

}  // namespace Engine
