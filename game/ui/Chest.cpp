/*
 * Plays and stops the chest's timelines on request and keeps the shake going by restarting it from
 * OnFrame. Each timeline may be left unset, and its calls then do nothing visible.
 */
#include "game/ui/Chest.h"

#include "engine/content/ComponentRegistry.h"

namespace Brisklet {

void Chest::Describe(Engine::ComponentType<Chest>& type) {
    type.Field("ShakeAnimation", &Chest::ShakeAnimation)
        .Field("ProgressAnimation", &Chest::ProgressAnimation)
        .Field("OpenAnimation", &Chest::OpenAnimation)
        .Field("RewardParent", &Chest::RewardParent);
}

void Chest::PlayProgress() {
    if (ProgressAnimation) ProgressAnimation->Play();
}

void Chest::PlayShake() {
    // Without a shake timeline the flag stays false, so IsShaking does not report a shake that
    // cannot run.
    _shaking = static_cast<bool>(ShakeAnimation);
    if (ShakeAnimation) ShakeAnimation->Play();
}

void Chest::StopShake() {
    // Stopping the timeline is not enough: with the flag still set, the next OnFrame would start
    // it again.
    _shaking = false;
    if (ShakeAnimation) ShakeAnimation->Stop();
}

void Chest::PlayOpen() {
    if (OpenAnimation) OpenAnimation->Play();
}

void Chest::StopOpen() {
    if (OpenAnimation) OpenAnimation->Stop();
}

void Chest::OnFrame() {
    // The shake loops: each run that ends starts the next.
    if (_shaking && ShakeAnimation && !ShakeAnimation->IsPlaying()) ShakeAnimation->Play();
}

}  // namespace Brisklet
