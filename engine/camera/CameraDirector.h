#pragma once
// Drives the main camera from the virtual cameras. Each late pass, after the
// tweens so a field-of-view tween shows in the same frame, the director
//  1. places every candidate after its Follow and LookAt targets;
//  2. picks the live camera: the active, enabled virtual camera with the highest
//     priority; among equal priorities, the one most recently enabled or given a
//     new priority;
//  3. when the live camera differs from the one it saw in its last pass, blends
//     from the main camera's current pose (the blended pose, mid-blend) to the new
//     camera using the default blend in force now. Only a frame's final state
//     counts: two switches within one frame make one blend, to the second camera.
//     A change of the default blend settles the switches made before it under the
//     blend they were made with, so a cut and then a blend in one frame blend from
//     the camera cut to;
//  4. advances the blend by the frame's scaled delta and copies the mixed pose and
//     field of view onto the main camera.
//
// Blend clock: a blend shows weight 0 in the pass that starts it and reaches the
// new camera Duration seconds of scaled time later, so it freezes while the time
// scale is 0. The first pose the director gives a main camera is a cut. Without a
// live camera the main camera stays where it is.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/core/App.h"
#include "engine/core/Handle.h"

namespace Engine {

class Camera;
class VirtualCamera;

class CameraDirector final : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Cameras; }
    // Finds the App's director, installing it on first use.
    static CameraDirector& Of(App& app);

    explicit CameraDirector(App& app) : m_App(app) {}

    // The camera the director drives, and the game's main camera. Until one is
    // set: the first enabled camera on an active object tagged "MainCamera".
    Camera* MainCamera();
    void SetMainCamera(Camera* camera);

    // In force for every later switch until it is changed; EaseInOut over 2 s at first.
    const CameraBlend& DefaultBlend() const { return m_DefaultBlend; }
    void SetDefaultBlend(CameraBlend blend);

    // The camera that is live now, counting changes since the last pass; nullptr when none.
    VirtualCamera* LiveCamera();
    bool IsBlending() const { return m_Blend.has_value(); }

    void OnLateFrame(App& app) override;

private:
    friend class VirtualCamera;

    struct Candidate {
        Handle<VirtualCamera> Virtual;
        int32_t SeenPriority = 0;
    };
    struct Blend {
        CameraPose From;
        CameraBlend Settings;
        float Elapsed = 0;  // seconds
        // Set when it starts from a camera cut to in the same frame: its pose, read in the pass.
        Handle<VirtualCamera> FromCamera;
    };

    // Takes note of a change of the live camera under the default blend in force now.
    void NoteSwitch();
    void AddCandidate(VirtualCamera& camera);
    void RemoveCandidate(VirtualCamera& camera);

    App& m_App;
    // Least recently enabled or re-prioritised first.
    std::vector<Candidate> m_Candidates;
    Handle<Camera> m_Main;
    // The main camera the director last posed; a different one is cut to.
    Handle<Camera> m_Driven;
    Handle<VirtualCamera> m_Live;
    CameraBlend m_DefaultBlend;
    std::optional<Blend> m_Blend;
    // Since the last pass: whether the live camera changed, and the camera a cut went to.
    bool m_Switched = false;
    Handle<VirtualCamera> m_CutTo;
};

}  // namespace Engine
