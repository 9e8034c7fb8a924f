/*
 * Keeps the playing state as a copy of the authored one plus a running time. Play and CrossFade go
 * through Accepts and then EnsureStarted, so a fade has a state to leave; Advance then moves the
 * time and RunIKPass collects the hand goals. A positive m_Fade is what marks a cross-fade, and
 * m_Previous and m_Faded mean something only while it lasts.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {
namespace {

void StepState(AnimatorStateInfo& state, float seconds) {
    // The negated test also skips a NaN length, which a plain "<= 0" would let through to fmod.
    if (!(state.Length > 0)) return;
    const float time = state.Time + seconds;
    // At 1.1 s into a 1.2 s state, a 0.3 s step wraps a looping state to 0.2 s and stops another
    // at 1.2 s.
    state.Time = state.Loop ? std::fmod(time, state.Length) : std::min(time, state.Length);
}

}  // namespace

void AnimatorState::Describe(RecordType<AnimatorState>& type) {
    type.Field("Name", &AnimatorState::Name)
        .Field("Length", &AnimatorState::Length)
        .Field("Loop", &AnimatorState::Loop);
}

void Animator::Describe(ComponentType<Animator>& type) {
    type.Field("States", &Animator::States).Field("DefaultState", &Animator::DefaultState);
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(States, name, &AnimatorState::Name) != States.end();
}

void Animator::Play(std::string_view state) {
    if (!Accepts(state)) return;
    EnsureStarted();
    m_Current = StateStart(state);
    m_Fade = 0;
    m_Faded = 0;
}

void Animator::CrossFade(std::string_view state, float normalizedTransition) {
    if (!Accepts(state)) return;
    EnsureStarted();
    if (m_Current.Name == state) return;
    AnimatorStateInfo target = StateStart(state);
    // The target's length sets the scale: 0.25 towards a 1.2 s state fades for 0.3 s.
    const float duration = normalizedTransition * target.Length;
    if (!(duration > 0)) {
        Play(state);
        return;
    }
    // The outgoing state keeps its time and goes on advancing. If a fade was already running, its
    // older source is dropped, so at most two states ever blend.
    m_Previous = std::exchange(m_Current, std::move(target));
    m_Fade = duration;
    m_Faded = 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Looking up by string_view builds a string only the first time a name is set.
    if (auto it = m_Floats.find(name); it != m_Floats.end()) {
        it->second = value;
    } else {
        m_Floats.emplace(std::string(name), value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0 : it->second;
}

void Animator::SetIKGoal(Hand hand, const IKGoal& goal) {
    IKGoal& slot = m_Goals[static_cast<std::size_t>(hand)];
    slot = goal;
    slot.PositionWeight = std::clamp(goal.PositionWeight, 0.0f, 1.0f);
    slot.RotationWeight = std::clamp(goal.RotationWeight, 0.0f, 1.0f);
}

void Animator::OnCreate() {
    EnsureStarted();
}

void Animator::OnEnable() {
    Animation::Of(GetApp()).Add(*this);
}

void Animator::OnDisable() {
    Animation::Of(GetApp()).Remove(*this);
}

void Animator::Advance(float seconds) {
    EnsureStarted();
    StepState(m_Current, seconds);
    if (!IsInTransition()) return;
    StepState(m_Previous, seconds);
    m_Faded += seconds;
    if (m_Faded >= m_Fade) {
        m_Previous = {};
        m_Fade = 0;
        m_Faded = 0;
    }
}

void Animator::RunIKPass() {
    for (IKGoal& goal : m_Goals) {
        goal.PositionWeight = 0;
        goal.RotationWeight = 0;
    }
    CallHook(*this, "the IK pass", [this] { m_IKPass.Raise(*this); });
}

void Animator::EnsureStarted() {
    // With no states this leaves the name empty, so the next call tries again.
    if (!m_Current.Name.empty() || States.empty()) return;
    m_Current = StateStart(HasState(DefaultState) ? std::string_view(DefaultState)
                                                  : std::string_view(States.front().Name));
}

AnimatorStateInfo Animator::StateStart(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &AnimatorState::Name);
    if (found == States.end()) return {};
    AnimatorStateInfo state;
    state.Name = found->Name;
    state.Length = found->Length;
    state.Loop = found->Loop;
    return state;
}

bool Animator::Accepts(std::string_view state) const {
    // Tested first, so a disabled animator drops requests without a log warning.
    if (!Enabled()) return false;
    if (HasState(state)) return true;
    Log::Warning("animator on '{}' has no state '{}'", GetObject().Path(), state);
    return false;
}

}  // namespace Engine
