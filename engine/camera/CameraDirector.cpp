/*
 * Chooses the live virtual camera and moves the main camera to it, by cut or blend. Virtual
 * cameras enter and leave m_Candidates as they are enabled and disabled. NoteSwitch compares the
 * winner with m_Live and prepares the transition; it runs in each late pass and before the default
 * blend changes. OnLateFrame then advances the blend and writes the pose.
 */
#include "engine/camera/CameraDirector.h"

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {
namespace {

constexpr const char* MainCameraTag = "MainCamera";

CameraPose PoseOf(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    return {transform.Position(), transform.Rotation(), camera.FieldOfView};
}

void Apply(Camera& camera, const CameraPose& pose) {
    camera.GetTransform().SetPositionAndRotation(pose.Position, pose.Rotation);
    camera.FieldOfView = pose.FieldOfView;
}

}  // namespace

CameraDirector& CameraDirector::Of(App& app) {
    if (CameraDirector* director = app.FindModule<CameraDirector>()) return *director;
    return app.Install(std::make_unique<CameraDirector>(app));
}

Camera* CameraDirector::MainCamera() {
    // The cached choice holds while its camera exists; the tag and enabled state are checked only
    // when searching.
    if (Camera* main = m_Main.Get()) return main;
    for (const Object* root : m_App.GetScene().Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->Enabled() && camera->GetObject().CompareTag(MainCameraTag)) {
                m_Main = camera;
                return camera;
            }
        }
    }
    return nullptr;
}

void CameraDirector::SetMainCamera(Camera* camera) {
    m_Main = camera;
}

VirtualCamera* CameraDirector::LiveCamera() {
    std::erase_if(m_Candidates, [](const Candidate& c) { return !c.Virtual; });
    // A new priority counts as the most recent change, as an enable does.
    std::stable_partition(m_Candidates.begin(), m_Candidates.end(),
                          [](const Candidate& c) { return c.Virtual->Priority == c.SeenPriority; });
    VirtualCamera* live = nullptr;
    for (Candidate& c : m_Candidates) {
        VirtualCamera* camera = c.Virtual.Get();
        c.SeenPriority = camera->Priority;
        // >= lets the later of two equals win. If A goes from 5 to 10 beside B at 10, the
        // partition puts A behind B, so A becomes live.
        if (!live || camera->Priority >= live->Priority) live = camera;
    }
    return live;
}

void CameraDirector::SetDefaultBlend(CameraBlend blend) {
    if (blend == m_DefaultBlend) return;
    // Comes before the assignment because NoteSwitch reads m_DefaultBlend.
    NoteSwitch();
    m_DefaultBlend = blend;
}

void CameraDirector::NoteSwitch() {
    VirtualCamera* live = LiveCamera();
    if (live == m_Live.Get()) return;
    m_Live = live;
    m_Switched = true;
    m_Blend.reset();
    Camera* main = MainCamera();
    if (!main || !live) {
        m_CutTo.Reset();
    } else if (m_DefaultBlend.IsCut()) {
        m_CutTo = live;
    } else {
        // Starts from the main camera as it stands, unless m_CutTo holds a camera cut to since the
        // last pass; that camera's pose is read in OnLateFrame, after it has tracked its targets.
        m_Blend = Blend{PoseOf(*main), m_DefaultBlend, 0, std::exchange(m_CutTo, {})};
    }
}

void CameraDirector::OnLateFrame(App& app) {
    for (const Candidate& c : m_Candidates)
        if (VirtualCamera* camera = c.Virtual.Get()) camera->TrackTargets();

    NoteSwitch();
    // A switch leaves Elapsed at 0 for this pass; later passes add the delta.
    if (std::exchange(m_Switched, false)) {
        m_CutTo.Reset();
        if (m_Blend && m_Blend->FromCamera) {
            if (VirtualCamera* from = m_Blend->FromCamera.Get()) m_Blend->From = from->Pose();
        }
    } else if (m_Blend) {
        m_Blend->Elapsed += app.GetTime().DeltaTime();
        if (m_Blend->Elapsed >= m_Blend->Settings.Duration) m_Blend.reset();
    }
    Camera* main = MainCamera();
    VirtualCamera* live = m_Live.Get();
    if (!main || !live) return;
    // A main camera the director has not posed yet starts on the live camera.
    if (main != m_Driven.Get()) m_Blend.reset();

    CameraPose pose = live->Pose();
    if (m_Blend) {
        // Duration is above 0 here, since NoteSwitch makes no blend from settings that are a cut.
        const float progress = m_Blend->Elapsed / m_Blend->Settings.Duration;
        pose = MixPoses(m_Blend->From, pose, BlendWeight(m_Blend->Settings.Style, progress));
    }
    Apply(*main, pose);
    m_Driven = main;
}

void CameraDirector::AddCandidate(VirtualCamera& camera) {
    // Removing first avoids a duplicate entry and moves the camera to the end, where it wins ties.
    RemoveCandidate(camera);
    m_Candidates.push_back({camera, camera.Priority});
}

void CameraDirector::RemoveCandidate(VirtualCamera& camera) {
    std::erase_if(m_Candidates, [&](const Candidate& c) { return c.Virtual.Get() == &camera; });
}

}  // namespace Engine
