/*
 * Swaps the gun room's screen between its back button and the unlock confirm. Each enable returns
 * it to the plain view, and ShowGunUnlock then makes the swap. A click on the back button goes
 * through GuiManager, which hides this object in turn.
 */
#include "game/ui/GunRoomPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/shop/GunRoom.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void GunRoomPanel::Describe(Engine::ComponentType<GunRoomPanel>& type) {
    type.Field("BackButton", &GunRoomPanel::BackButton)
        .Field("GunUnlockPanel", &GunRoomPanel::GunUnlockPanel);
}

void GunRoomPanel::OnCreate() {
    HideGunUnlock();
    if (BackButton) m_BackClicked = BackButton->Clicked().Subscribe([this] { BackClick(); });
}

void GunRoomPanel::OnEnable() {
    HideGunUnlock();
    const GunRoom* room = GunRoom::Instance();
    // A sleeping room keeps the button hidden. With no room at all it stays visible, so the screen
    // can still be closed.
    if (BackButton) BackButton->GetObject().SetActive(!room || !room->IsSleeping());
    GetApp().GetTrace().Write("GunRoomOpened");
}

void GunRoomPanel::OnDisable() {
    GetApp().GetTrace().Write("GunRoomClosed");
}

void GunRoomPanel::HideGunUnlock() {
    if (GunUnlockPanel) GunUnlockPanel->GetObject().SetActive(false);
}

void GunRoomPanel::ShowGunUnlock() {
    // The confirm is the way out of the reveal: the room's own way back waits.
    if (BackButton) BackButton->GetObject().SetActive(false);
    if (GunUnlockPanel) GunUnlockPanel->Show();
}

void GunRoomPanel::BackClick() {
    if (GuiManager* gui = GuiManager::Instance()) gui->CloseGunRoom();
}

}  // namespace Brisklet
