#include "game/ui/GuiManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/GunStatePanel.h"

namespace Brisklet {

void GuiManager::Describe(Engine::ComponentType<GuiManager>& type) {
    type.Field("GunStatePanel", &GuiManager::GunStatePanel);
}

void GuiManager::OnCreate() {
    m_Instance = this;
}

void GuiManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void GuiManager::RefreshGunStatePanel() {
    if (GunStatePanel) GunStatePanel->Load();
}

void GuiManager::OpenCrosshairPanel(CrosshairPanel* panel) {
    if (panel) panel->GetObject().SetActive(true);
}

void GuiManager::CloseCrosshairPanel(CrosshairPanel* panel) {
    if (panel) panel->GetObject().SetActive(false);
}

}  // namespace Brisklet
