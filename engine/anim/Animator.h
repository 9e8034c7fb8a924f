#pragma once
// A character's animation controller: which named state plays, how far through
// it is, and the cross-fade between two states. There is no skeleton here; the
// renderer and the game read this pose state, and the hand goals set in the
// inverse-kinematics pass, to pose the model. One layer: "all layers" is this one.
//
// States are authored as a list of records, {"Name": "Walk", "Length": 1.2,
// "Loop": true}, each lasting Length seconds (1 s when left out) and looping
// unless Loop is false. The animator starts in DefaultState, or the first state
// when that is empty.
//
// The Animation module advances every active, enabled animator by the frame's
// scaled delta in its animate pass, then runs its IK pass. A disabled animator
// holds its pose and ignores Play and CrossFade, as the ragdoll needs. Requests
// made before the animator's own creation (in an earlier component's OnCreate)
// start from the default state.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;
template <class R>
class RecordType;

// One authored state.
struct AnimatorState {
    std::string Name;
    float Length = 1;  // seconds
    bool Loop = true;

    static void Describe(RecordType<AnimatorState>& type);
};

// A state as it plays.
struct AnimatorStateInfo {
    std::string Name;  // empty when the animator has no state
    float Length = 1;  // seconds
    bool Loop = true;
    float Time = 0;  // seconds into the state, within [0, Length]

    // 0..1 through the state; a looping state wraps, another stays at 1 once done.
    float NormalizedTime() const { return Length > 0 ? Time / Length : 1; }
};

enum class Hand { Left, Right };

// Where a hand should reach, for the renderer's inverse kinematics.
struct IKGoal {
    Vec3 Position{0};                  // world, metres
    Quat Rotation = IdentityRotation;  // world
    float PositionWeight = 0;          // 0..1
    float RotationWeight = 0;          // 0..1
};

class Animator : public Component {
public:
    std::vector<AnimatorState> States;
    std::string DefaultState;

    static void Describe(ComponentType<Animator>& type);

    bool HasState(std::string_view name) const;

    // Jumps to the start of a state, ending any cross-fade.
    void Play(std::string_view state);
    // Fades from the current state to the start of another over
    // normalizedTransition x that state's length. A fade towards the state that
    // is already current, or already the fade's target, is ignored; a fade of no
    // length is a Play. A new fade interrupts one in progress, fading out of its target.
    void CrossFade(std::string_view state, float normalizedTransition);

    const AnimatorStateInfo& CurrentState() const { return m_Current; }
    bool IsInTransition() const { return m_Fade > 0; }
    // The state being faded out of; nullptr outside a cross-fade.
    const AnimatorStateInfo* PreviousState() const {
        return IsInTransition() ? &m_Previous : nullptr;
    }
    // Weight of the current state: rises from 0 to 1 through a fade, 1 outside one.
    float BlendWeight() const { return IsInTransition() ? m_Faded / m_Fade : 1; }

    // Parameters the game sets for the renderer (cycle offsets, speeds); 0 until set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Hand goals hold for the pass that sets them: each IK pass starts with both
    // weights at 0, so a hook raises them again every pass it wants them.
    void SetIKGoal(Hand hand, const IKGoal& goal);
    const IKGoal& GetIKGoal(Hand hand) const { return m_Goals[static_cast<std::size_t>(hand)]; }
    // Raised in every IK pass, after the pose advances.
    Event<Animator&>& IKPass() { return m_IKPass; }

private:
    friend class Animation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    // Drops the hand weights, then lets the hooks set them.
    void RunIKPass();
    // Enters the default state unless a state has been entered already (states
    // authored after creation are entered on first use).
    void EnsureStarted();
    // The authored state at its start; an empty info for an unknown name.
    AnimatorStateInfo StateStart(std::string_view name) const;
    // Whether a request can be followed; names an unknown state in the log.
    bool Accepts(std::string_view state) const;

    AnimatorStateInfo m_Current;
    AnimatorStateInfo m_Previous;
    float m_Fade = 0;   // seconds the cross-fade lasts; 0 outside one
    float m_Faded = 0;  // seconds of it gone
    std::map<std::string, float, std::less<>> m_Floats;
    std::array<IKGoal, 2> m_Goals{};
    Event<Animator&> m_IKPass;
};

}  // namespace Engine
