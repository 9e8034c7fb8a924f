/*
 * Plays the success sound on request and gives up the shared instance when destroyed.
 */
#include "game/services/AudioManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"

namespace Brisklet {

void AudioManager::Describe(Engine::ComponentType<AudioManager>& type) {
    type.Field("SuccessSound", &AudioManager::SuccessSound);
}

void AudioManager::OnDestroy() {
    // A newer instance may have taken the slot already; it must stay.
    if (m_Instance == this) m_Instance = nullptr;
}

void AudioManager::PlaySuccessSound() {
    Engine::AudioSource* sound = SuccessSound.Get();
    if (!sound) return;
    sound->Play();
}

}  // namespace Brisklet
