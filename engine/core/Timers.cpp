/*
 * Keeps callbacks in a list, each with an absolute due time on one of two clocks, and runs them
 * when the loop asks. Scheduling only appends; a pass moves what is due into a local list, which
 * Cancel reaches through m_Firing. Callbacks may therefore schedule or cancel timers while a pass
 * runs.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Failure.h"
#include "engine/core/Time.h"

namespace Engine {

TimerHandle TimerService::Schedule(double delaySeconds, std::function<void()> callback,
                                   Clock clock) {
    // Ids start at 1, since 0 marks an empty handle.
    const uint64_t id = ++m_NextId;
    m_Timers.push_back({id, clock, Now(clock) + delaySeconds, std::move(callback)});
    return {id};
}

void TimerService::Cancel(TimerHandle handle) {
    const auto matches = [&](const Timer& t) { return t.Id == handle.Id; };
    std::erase_if(m_Timers, matches);
    // A due timer cancelled by an earlier callback of the same pass does not fire.
    if (m_Firing) std::erase_if(*m_Firing, matches);
}

bool TimerService::IsPending(TimerHandle handle) const {
    return std::any_of(m_Timers.begin(), m_Timers.end(),
                       [&](const Timer& t) { return t.Id == handle.Id; });
}

void TimerService::FireDue() {
    // Due timers are taken out before a callback runs, as a callback may call Schedule and grow
    // m_Timers, which would invalidate the iterator.
    std::vector<Timer> due;
    for (auto it = m_Timers.begin(); it != m_Timers.end();) {
        if (Now(it->TimeBase) >= it->Due) {
            due.push_back(std::move(*it));
            it = m_Timers.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Timer& a, const Timer& b) { return a.Due < b.Due; });
    m_Firing = &due;
    while (!due.empty()) {
        // Moved out and erased first, so Cancel can change the due list while the running callback
        // stays alive here.
        Timer timer = std::move(due.front());
        due.erase(due.begin());
        CallGuarded(timer.Callback, [] { return std::string("a one-shot timer"); });
    }
    m_Firing = nullptr;
}

double TimerService::Now(Clock clock) const {
    return clock == Clock::Scaled ? m_Time.GameTime() : m_Time.RealTime();
}

}  // namespace Engine
