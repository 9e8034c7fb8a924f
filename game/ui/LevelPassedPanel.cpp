#include "game/ui/LevelPassedPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "game/services/AudioManager.h"
#include "game/services/ConfettiManager.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void LevelPassedPanel::Describe(Engine::ComponentType<LevelPassedPanel>& type) {
    type.Field("ContinueButton", &LevelPassedPanel::ContinueButton);
}

void LevelPassedPanel::OnCreate() {
    SetState(LevelPassedPanelState::Main);
    if (!ContinueButton) return;
    m_ContinueClicked = ContinueButton->Clicked().Subscribe([] {
        if (GuiManager* gui = GuiManager::Instance()) gui->OnLevelPassedClicked();
    });
}

void LevelPassedPanel::OnDisable() {
    if (ConfettiManager* confetti = ConfettiManager::Instance()) confetti->ResetConfettis();
}

void LevelPassedPanel::SetState(LevelPassedPanelState state) {
    _state = state;
    StateChanged.Raise();
}

void LevelPassedPanel::UpdatePanel() {
    SetState(LevelPassedPanelState::Main);
    if (ConfettiManager* confetti = ConfettiManager::Instance()) {
        confetti->ResetConfettis();
        confetti->StartConfetti();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySuccessSound();
}

}  // namespace Brisklet
