/*
 * Switches the live virtual camera by raising its priority, after setting the blend that the
 * director is to use. OnCreate must run before any switch, because it fetches the director and
 * keeps its initial blend. Both kinds of switch end in MakeLive, which also remembers the camera
 * and traces the blend in force.
 */
#include "game/player/CameraManager.h"

#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"

namespace Brisklet {
namespace {

std::string_view StyleName(Engine::BlendStyle style) {
    switch (style) {
        case Engine::BlendStyle::Cut:
            return "Cut";
        case Engine::BlendStyle::Linear:
            return "Linear";
        case Engine::BlendStyle::EaseInOut:
            return "EaseInOut";
        case Engine::BlendStyle::EaseIn:
            return "EaseIn";
        case Engine::BlendStyle::EaseOut:
            return "EaseOut";
        case Engine::BlendStyle::HardIn:
            return "HardIn";
        case Engine::BlendStyle::HardOut:
            return "HardOut";
    }
    // A value outside the listed styles ends here, so the trace still gets a text.
    return "Unknown";
}

}  // namespace

void CameraManager::Describe(Engine::ComponentType<CameraManager>& type) {
    type.Field("UICamera", &CameraManager::UICamera)
        .Field("MainCamera", &CameraManager::MainCamera)
        .Field("GunUnlockCamera", &CameraManager::GunUnlockCamera);
}

void CameraManager::OnCreate() {
    m_Instance = this;
    _blendDirector = &Engine::CameraDirector::Of(GetApp());
    if (MainCamera) _blendDirector->SetMainCamera(MainCamera.Get());
    // Read before any switch of this manager overwrites it, so that ChangeCameraWithDefault can
    // bring it back.
    _defaultBlend = _blendDirector->DefaultBlend();
}

void CameraManager::OnDestroy() {
    // Another manager may have taken the slot since; clearing it then would lose the newer one.
    if (m_Instance == this) m_Instance = nullptr;
}

void CameraManager::ChangeCameraWithBlend(Engine::VirtualCamera* virtualCamera, float time,
                                          Engine::BlendStyle ease) {
    if (!virtualCamera) return;
    // A time of exactly 0 gives a cut whatever ease was passed.
    _blendDirector->SetDefaultBlend(time == 0 ? Engine::CameraBlend{Engine::BlendStyle::Cut, 0}
                                              : Engine::CameraBlend{ease, time});
    MakeLive(*virtualCamera);
}

void CameraManager::ChangeCameraWithDefault(Engine::VirtualCamera* virtualCamera) {
    if (!virtualCamera) return;
    _blendDirector->SetDefaultBlend(_defaultBlend);
    MakeLive(*virtualCamera);
}

void CameraManager::MakeLive(Engine::VirtualCamera& virtualCamera) {
    // The counter starts at 1, so the first switch hands out 2 and the next 3; choosing the same
    // camera again raises it too.
    m_CurrentCameraPriority += 1;
    virtualCamera.Priority = m_CurrentCameraPriority;
    m_CurrentVirtualCamera = &virtualCamera;
    const Engine::CameraBlend& blend = _blendDirector->DefaultBlend();
    GetApp().GetTrace().Write("CameraChanged", {{"camera", virtualCamera.GetObject().Name()},
                                                {"style", StyleName(blend.Style)},
                                                {"blendTime", blend.Duration}});
}

}  // namespace Brisklet
