/*
 * Draws truck progress as a bar fill and a sliding sign. Load links a level and shows the strip,
 * UpdateFill turns two lengths into a fraction, and Clear unlinks and hides it; all three end in
 * Show, which keeps fill and sign in step.
 */
#include "game/modes/BunkerPlayPanel.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/modes/BunkerLevel.h"

namespace Brisklet {

void BunkerPlayPanel::Describe(Engine::ComponentType<BunkerPlayPanel>& type) {
    type.Field("FillBar", &BunkerPlayPanel::FillBar)
        .Field("CarSignParent", &BunkerPlayPanel::CarSignParent)
        .Field("CarSign", &BunkerPlayPanel::CarSign);
}

void BunkerPlayPanel::OnCreate() {
    // Load may have run before this, and the strip must then stay visible.
    if (!_bunkerLevel) GetObject().SetActive(false);
}

void BunkerPlayPanel::Load(BunkerLevel& bunkerLevel) {
    _bunkerLevel = &bunkerLevel;
    GetObject().SetActive(true);
    Show(0);
}

void BunkerPlayPanel::UpdateFill(float distanceTravelled, float totalLength) {
    Show(totalLength > 0 ? distanceTravelled / totalLength : 0);
}

void BunkerPlayPanel::Clear() {
    _bunkerLevel = nullptr;
    GetObject().SetActive(false);
    Show(0);
}

void BunkerPlayPanel::Show(float fraction) {
    // A truck past the bunker's distance (off to one side) keeps the strip full.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (FillBar) FillBar->FillAmount = fraction;
    // On a strip 400 wide, a fraction of 0.25 puts the sign at x 100.
    if (CarSign && CarSignParent)
        CarSign->AnchoredPosition.x = fraction * CarSignParent->Rect().Size.x;
}

}  // namespace Brisklet
