#pragma once
// Time as the game reads it. Written only by the loop (App).

#include <cstdint>

namespace Engine {

class Time {
public:
    // Length of one physics step in seconds of scaled time.
    static constexpr float FixedStep = 0.02f;
    // Longest frame the loop accepts; longer frames are clamped so a stall does
    // not turn into a burst of physics steps.
    static constexpr float MaxFrameDelta = 1.0f / 3.0f;

    // Scaled duration of this frame; the step length inside a physics step.
    float DeltaTime() const { return m_InPhysicsStep ? FixedStep : m_DeltaTime; }
    // Real duration of this frame (clamped), unaffected by the time scale.
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // Scaled seconds since start; the time of the step inside a physics step.
    double GameTime() const { return m_InPhysicsStep ? m_PhysicsTime : m_GameTime; }
    // Sum of the unscaled frame durations.
    double UnscaledTime() const { return m_UnscaledTime; }
    // Seconds since start-up, unclamped and unaffected by the time scale.
    double RealTime() const { return m_RealTime; }

    float TimeScale() const { return m_TimeScale; }
    // Negative scales are taken as 0.
    void SetTimeScale(float scale) { m_TimeScale = scale > 0 ? scale : 0; }

    // Frames begun since start: the current frame's number inside a frame, from 1.
    uint64_t FrameCount() const { return m_FrameCount; }
    // Physics steps completed since start.
    uint64_t PhysicsStepCount() const { return m_PhysicsStepCount; }
    bool InPhysicsStep() const { return m_InPhysicsStep; }

private:
    friend class App;

    float m_DeltaTime = 0;
    float m_UnscaledDeltaTime = 0;
    double m_GameTime = 0;
    double m_PhysicsTime = 0;
    double m_UnscaledTime = 0;
    double m_RealTime = 0;
    float m_TimeScale = 1;
    uint64_t m_FrameCount = 0;
    uint64_t m_PhysicsStepCount = 0;
    bool m_InPhysicsStep = false;
};

}  // namespace Engine
