/*
 * Names the newly unlocked gun and, on the button, hands control back to the level-passed flow.
 * That flow is still in its GunUnlock step, so ProgressPanel picks the step after it.
 */
#include "game/ui/GunUnlockLevelPassedPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/player/GunTypeNames.h"
#include "game/services/GuiLocalize.h"
#include "game/shop/GunRoom.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LevelPassedPanel.h"

namespace Brisklet {

void GunUnlockLevelPassedPanel::Describe(Engine::ComponentType<GunUnlockLevelPassedPanel>& type) {
    type.Field("EquipButton", &GunUnlockLevelPassedPanel::EquipButton)
        .Field("GunText", &GunUnlockLevelPassedPanel::GunText);
}

void GunUnlockLevelPassedPanel::OnCreate() {
    if (EquipButton) m_EquipClicked = EquipButton->Clicked().Subscribe([this] { EquipClick(); });
}

void GunUnlockLevelPassedPanel::Show() {
    GetObject().SetActive(true);
    // The step comes when the next gun's unlock level is the level number now.
    const auto status = GetGunUnlockStatus(LevelPassedPanel::GunProgressEntries(), 0);
    // With no locked gun left the name is empty, and the caption and trace are still written.
    const std::string gun = status.NextLocked ? GunTypeName(*status.NextLocked) : std::string();
    if (GunText)
        GunText->Value = GuiLocalize::Text(GetApp(), "NewGun", GuiLocalize::CaseType::AllUpper, gun);
    GetApp().GetTrace().Write("GunUnlockShown", {{"gun", gun}});
}

void GunUnlockLevelPassedPanel::EquipClick() {
    if (GunRoom* room = GunRoom::Instance()) room->SetIsSleeping(false);
    GuiManager* gui = GuiManager::Instance();
    if (!gui) return;
    // The room closes before the panel progresses, so the screens of the next step are worked out
    // with the gun room no longer covering them.
    gui->CloseGunRoom();
    if (gui->LevelPassedPanel) gui->LevelPassedPanel->ProgressPanel();
}

}  // namespace Brisklet
