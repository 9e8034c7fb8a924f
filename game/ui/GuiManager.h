#pragma once
// The screen-space interface's manager. Here: the gun HUD's part of it, the gun
// state panel and the crosshair overlays of the guns.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CrosshairPanel;
class GunStatePanel;

class GuiManager : public Engine::Component {
public:
    Engine::Handle<Brisklet::GunStatePanel> GunStatePanel;

    static void Describe(Engine::ComponentType<GuiManager>& type);
    static GuiManager* Instance() { return m_Instance; }

    // The bullet count and the gun buttons of the current gun, afresh.
    void RefreshGunStatePanel();
    // Show or hide a gun's overlay; a gun without one is skipped.
    void OpenCrosshairPanel(CrosshairPanel* panel);
    void CloseCrosshairPanel(CrosshairPanel* panel);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline GuiManager* m_Instance = nullptr;
};

}  // namespace Brisklet
