#pragma once
// The one way the game switches the live virtual camera and picks how the
// switch blends; also the scene's real cameras. Every switch hands the new
// camera a higher priority than any before, so the camera chosen last is live
// whatever was authored (virtual cameras are authored at priority 0).

#include <cstdint>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class CameraDirector;
class VirtualCamera;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CameraManager : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> UICamera;
    Engine::Handle<Engine::Camera> MainCamera;
    Engine::Handle<Engine::Camera> GunUnlockCamera;

    static void Describe(Engine::ComponentType<CameraManager>& type);
    static CameraManager* Instance() { return m_Instance; }

    Engine::VirtualCamera* CurrentVirtualCamera() const { return m_CurrentVirtualCamera.Get(); }

    // This blend (a cut when time is 0) stays in force for every later switch
    // until another call of this or ChangeCameraWithDefault. A null camera is ignored.
    void ChangeCameraWithBlend(Engine::VirtualCamera* virtualCamera, float time,
                               Engine::BlendStyle ease);
    // Back to the director's blend as it was when the manager was created.
    void ChangeCameraWithDefault(Engine::VirtualCamera* virtualCamera);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MakeLive(Engine::VirtualCamera& virtualCamera);

    static inline CameraManager* m_Instance = nullptr;
    Engine::Handle<Engine::VirtualCamera> m_CurrentVirtualCamera;
    int32_t m_CurrentCameraPriority = 1;
    Engine::CameraDirector* _blendDirector = nullptr;
    Engine::CameraBlend _defaultBlend;
};

}  // namespace Brisklet
