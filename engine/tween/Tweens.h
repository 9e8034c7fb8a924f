#pragma once
// The tween module: makes tweens and sequences and plays them once per frame in
// the modules' animate pass, after the frame hooks, sequences and timers. A
// tween begins at the first pass after it is made (one made by a tween's
// callback waits for the next frame), so options set in the same frame count.
// Every tween runs on unscaled time unless the module's default or the tween
// says otherwise. Value tweens ease with DefaultEase (OutQuad) unless told.
//
//   m_Pulse = tweens.To(getSize, setSize, 80.0f, 0.1f).SetLoops(2, LoopType::BackAndForth);
//   tweens.CreateSequence().Append(tweens.LocalScale(icon, Vec3(1.2f), 0.5f)).AppendCallback(done);

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/App.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

enum class RotateMode {
    Shortest,  // reach the target orientation the shorter way round
    // Move the Euler angles themselves, from those read at the start: (0, 360, 0)
    // from 0 is one whole turn, and relative (0, 360, 0) is one from anywhere.
    FullTurn,
};

enum class Coord { X, Y, Z };

class Tweens : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Tweens; }
    explicit Tweens(App& app) : m_App(app) {}
    // Finds the App's tween module, installing it on first use.
    static Tweens& Of(App& app);

    // Whether tweens made from now on follow the scaled game time.
    void SetDefaultScaledTime(bool scaled) { m_DefaultScaledTime = scaled; }
    bool DefaultScaledTime() const { return m_DefaultScaledTime; }

    // Any tweenable value through a getter and a setter; its type is that of `end`.
    // Ints are rounded to the nearest on every update.
    template <Tweenable T>
    TweenHandle To(std::type_identity_t<std::function<T()>> get,
                   std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
        return Add(std::make_unique<ValueTween<T>>(
            std::move(get), std::move(set), [end](const T&) { return end; }, duration));
    }
    // Time passing with nothing animated; with a callback, a delayed call.
    TweenHandle Interval(float seconds);
    TweenHandle DelayedCall(float seconds, std::function<void()> callback);
    TweenSequence CreateSequence();

    // Transform tweens; each dies quietly with its target object.
    TweenHandle Move(Handle<Object> target, Vec3 to, float duration, Space space = Space::World);
    TweenHandle MoveAxis(Handle<Object> target, Coord axis, float to, float duration,
                         Space space = Space::World);
    TweenHandle LocalScale(Handle<Object> target, Vec3 to, float duration);
    TweenHandle LocalRotate(Handle<Object> target, Quat to, float duration);
    TweenHandle LocalRotate(Handle<Object> target, Vec3 eulerDegrees, float duration,
                            RotateMode mode = RotateMode::Shortest);
    // Turns the object (in world space) to face `worldPoint` as seen from where it is at the start.
    TweenHandle LookAt(Handle<Object> target, Vec3 worldPoint, float duration);

    // Shakes of the local position and the local Euler angles (strength in degrees),
    // and a punch of the local position; see ShakeCurve.h for their paths. They are
    // linear unless eased, draw from the App's random source when they begin, and end
    // exactly on the value they began from.
    TweenHandle ShakePosition(Handle<Object> target, float duration, Vec3 strength,
                              int vibrato = 10, float randomness = 90, bool fadeOut = true);
    TweenHandle ShakeRotation(Handle<Object> target, float duration, Vec3 strength,
                              int vibrato = 10, float randomness = 90, bool fadeOut = true);
    TweenHandle PunchPosition(Handle<Object> target, Vec3 punch, float duration, int vibrato = 10,
                              float elasticity = 1);

    void OnAnimate(App& app) override;

private:
    friend class TweenHandle;

    struct Slot {
        std::unique_ptr<TweenNode> Node;
        uint32_t Generation = 1;
    };

    TweenHandle Add(std::unique_ptr<TweenNode> node);
    TweenNode* Find(uint32_t index, uint32_t generation) const;
    // Drops ended tweens and the items of ended sequences.
    void Sweep();
    void Release(TweenNode& node);

    App& m_App;
    bool m_DefaultScaledTime = false;
    std::vector<Slot> m_Slots{1};  // slot 0 stays empty: index 0 is none
    std::vector<uint32_t> m_FreeSlots;
    std::vector<TweenNode*> m_TopLevel;  // played by the module itself, not by a sequence
};

}  // namespace Engine
