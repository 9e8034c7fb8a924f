#include "game/ui/GunRoomPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void GunRoomPanel::Describe(Engine::ComponentType<GunRoomPanel>& type) {
    type.Field("BackButton", &GunRoomPanel::BackButton);
}

void GunRoomPanel::OnCreate() {
    if (BackButton)
        m_BackClicked = BackButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->CloseGunRoom();
        });
}

}  // namespace Brisklet
