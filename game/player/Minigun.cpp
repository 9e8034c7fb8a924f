/*
 * Spins the barrel part while the pointer is held in play with settings closed, and lets the
 * stored speed fall to zero on release. Speed changes by a fixed step per frame, the angle by
 * elapsed time.
 */
#include "game/player/Minigun.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/ui/GuiManager.h"

void Minigun::Describe(Engine::ComponentType<Minigun>& type) {
    type.Field("FrontPart", &Minigun::FrontPart).Field("RotationSpeed", &Minigun::RotationSpeed);
}

void Minigun::OnFrame() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    if (!game || game->GameState() != Brisklet::GameState::Playing) return;
    const Brisklet::GuiManager* gui = Brisklet::GuiManager::Instance();
    if (gui && gui->IsSettingsOpen()) return;

    if (Engine::Input::Of(GetApp()).PointerHeld() && FrontPart) {
        // With RotationSpeed 100 the step is 30: the speed runs 30, 60, 90, then min caps it at
        // 100.
        _currentSpeed = std::min(RotationSpeed, _currentSpeed + StepSpeed());
        const float degrees = _currentSpeed * GetApp().GetTime().DeltaTime();
        FrontPart->GetTransform().Rotate(Engine::Vec3(0, 0, degrees));
    } else {
        // Spinning down, the barrel is left where it stands.
        _currentSpeed = std::max(0.0f, _currentSpeed - StepSpeed());
    }
}
