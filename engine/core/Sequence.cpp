/*
 * Keeps one entry per started coroutine and resumes it when its wait is over. Start takes over the
 * coroutine frame and runs it to its first wait; each co_await calls Arm, which records the wait
 * in the entry. The loop passes then collect the due entries and resume them one by one. Running
 * code may start or stop sequences and so move the entries, which is why they are looked up again
 * by id after each resume.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {

// Runner and Id are already set here: the coroutine is created suspended, and Start fills them in
// before the first resume.
void SequenceWait::await_suspend(Sequence::CoroutineHandle handle) const {
    handle.promise().Runner->Arm(handle.promise().Id, Kind, Seconds);
}

SequenceRunner::~SequenceRunner() {
    for (Entry& entry : m_Entries) entry.Coroutine.destroy();
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    // The frame still belongs to `sequence` on this path and is destroyed with it, without its
    // body having run.
    if (!owner.GetObject().ActiveInHierarchy()) {
        Log::Warning("sequence not started: object '{}' is inactive", owner.GetObject().Path());
        return {};
    }
    const Sequence::CoroutineHandle coroutine = sequence.Release();
    if (!coroutine) return {};
    const uint64_t id = ++m_NextId;
    coroutine.promise().Runner = this;
    coroutine.promise().Id = id;
    m_Entries.push_back({id, Handle<Component>(owner), coroutine.promise().Builder, coroutine});
    // The sequence may finish within this call, in which case the returned handle is already
    // stale.
    Resume(id);
    return {id};
}

// An unknown or ended id is ignored. The whole resuming list is searched because sequences nest:
// one that is started by another may stop the outer one.
void SequenceRunner::Stop(SequenceHandle handle) {
    Entry* entry = Find(handle.Id);
    if (!entry) return;
    // A sequence cannot free its own frame while it runs; it stops at its next wait.
    if (std::find(m_Resuming.begin(), m_Resuming.end(), handle.Id) != m_Resuming.end()) {
        entry->StopRequested = true;
    } else {
        Erase(handle.Id);
    }
}

void SequenceRunner::StopAll(const Component& owner) {
    StopWhere([](const Entry& e, const Component& c) { return e.Owner.Get() == &c; }, owner);
}

void SequenceRunner::StopEverythingOf(const Component& component) {
    StopWhere([](const Entry& e,
                 const Component& c) { return e.Owner.Get() == &c || e.Builder == c.Anchor(); },
              component);
}

void SequenceRunner::StopWhere(bool (*matches)(const Entry&, const Component&),
                               const Component& component) {
    // Ids are gathered first, since Stop can erase entries from the list being read.
    std::vector<uint64_t> ids;
    for (const Entry& entry : m_Entries)
        if (matches(entry, component)) ids.push_back(entry.Id);
    for (uint64_t id : ids) Stop({id});
}

// A sequence told to stop while running counts as ended here, although its entry remains until it
// next suspends.
bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.Id == handle.Id && !e.StopRequested; });
}

void SequenceRunner::Arm(uint64_t id, WaitKind kind, double seconds) {
    Entry* entry = Find(id);
    if (!entry) return;
    entry->Kind = kind;
    entry->ArmedFrame = m_Time.FrameCount();
    entry->ArmedStep = m_Time.PhysicsStepCount();
    // Due is an absolute time: 0.5 seconds armed at game time 12 ends at 12.5. The next wait
    // counts from when the sequence actually resumed, so lateness adds up.
    if (kind == WaitKind::ScaledSeconds) entry->Due = m_Time.GameTime() + seconds;
    if (kind == WaitKind::RealSeconds) entry->Due = m_Time.RealTime() + seconds;
}

void SequenceRunner::Resume(uint64_t id) {
    Entry* entry = Find(id);
    if (!entry) return;
    // Copied out because the entry may move or vanish while the coroutine runs.
    const Sequence::CoroutineHandle coroutine = entry->Coroutine;
    // With no wait set, a pass that runs meanwhile does not see this sequence as due.
    entry->Kind = WaitKind::None;
    m_Resuming.push_back(id);
    coroutine.resume();
    m_Resuming.pop_back();
    entry = Find(id);
    if (!entry || !(coroutine.done() || entry->StopRequested)) return;
    // The failure lives in the coroutine frame and the owner in the entry, so both are copied
    // before Erase frees them.
    const std::exception_ptr failure = coroutine.promise().Failure;
    const Handle<Component> owner = entry->Owner;
    Erase(id);
    if (!failure) return;
    CallGuarded([&] { std::rethrow_exception(failure); },
                [&] {
                    return owner ? HookPlace(*owner, "a sequence")
                                 : std::string("a sequence of a destroyed component");
                });
}

// The due list is fixed first, so a sequence that waits again during the pass is not resumed twice
// in it. Each entry is tested again at its turn, because an earlier sequence may have stopped it.
void SequenceRunner::ResumeWhere(bool (SequenceRunner::*isDue)(const Entry&) const) {
    std::vector<uint64_t> due;
    for (const Entry& entry : m_Entries)
        if ((this->*isDue)(entry)) due.push_back(entry.Id);
    for (uint64_t id : due) {
        const Entry* entry = Find(id);
        if (!entry || !(this->*isDue)(*entry)) continue;
        // A builder that was never set is no reason to stop; one that was set and has died is.
        const bool builderGone = entry->Builder.IsSet() && !entry->Builder.Target();
        if (!entry->Owner || builderGone) {
            Erase(id);
            continue;
        }
        Resume(id);
    }
}

bool SequenceRunner::FrameWaitIsDue(const Entry& entry) const {
    // A wait cannot end in the frame that armed it: zero seconds armed in frame 7 ends in frame 8
    // at the earliest.
    if (entry.ArmedFrame >= m_Time.FrameCount()) return false;
    switch (entry.Kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return m_Time.GameTime() >= entry.Due;
        case WaitKind::RealSeconds:
            return m_Time.RealTime() >= entry.Due;
        default:
            return false;
    }
}

bool SequenceRunner::PhysicsWaitIsDue(const Entry& entry) const {
    // A wait armed at step count 5 is due once the count reaches 6.
    return entry.Kind == WaitKind::NextPhysicsStep && entry.ArmedStep < m_Time.PhysicsStepCount();
}

bool SequenceRunner::EndOfFrameWaitIsDue(const Entry& entry) const {
    // Needs no frame check, as a wait armed earlier in the same frame should end in this pass.
    return entry.Kind == WaitKind::EndOfFrame;
}

void SequenceRunner::ResumeFrameWaits() {
    ResumeWhere(&SequenceRunner::FrameWaitIsDue);
}
void SequenceRunner::ResumePhysicsStepWaits() {
    ResumeWhere(&SequenceRunner::PhysicsWaitIsDue);
}
void SequenceRunner::ResumeEndOfFrameWaits() {
    ResumeWhere(&SequenceRunner::EndOfFrameWaitIsDue);
}

// The pointer is good only until m_Entries next changes.
SequenceRunner::Entry* SequenceRunner::Find(uint64_t id) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                           [id](const Entry& e) { return e.Id == id; });
    return it == m_Entries.end() ? nullptr : &*it;
}

void SequenceRunner::Erase(uint64_t id) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                           [id](const Entry& e) { return e.Id == id; });
    if (it == m_Entries.end()) return;
    const Sequence::CoroutineHandle coroutine = it->Coroutine;
    m_Entries.erase(it);
    // Destroyed after the entry is gone: the frame's destructors may call back in.
    coroutine.destroy();
}

}  // namespace Engine
