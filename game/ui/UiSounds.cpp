/*
 * Subscribes to button taps and coin changes on start and plays the matching clip, staying silent
 * when that clip is empty.
 */
#include "game/ui/UiSounds.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Audio.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace Brisklet {

void UiSounds::Describe(Engine::ComponentType<UiSounds>& type) {
    type.Field("TapClip", &UiSounds::TapClip).Field("CoinClip", &UiSounds::CoinClip);
}

void UiSounds::OnStart() {
    // The buttons are gathered once, so one added below this object later makes no tap sound.
    for (Engine::Button* button : GetObject().GetComponentsInChildren<Engine::Button>(true))
        m_Taps.push_back(button->Clicked().Subscribe([this] {
            if (!TapClip.empty()) Engine::Audio::Of(GetApp()).Play(TapClip);
        }));
    if (GameManager* game = GameManager::Instance())
        m_Coins = game->OnCoinUpdated.Subscribe([this] {
            if (!CoinClip.empty()) Engine::Audio::Of(GetApp()).Play(CoinClip);
        });
}

// The callbacks capture this, so the subscriptions must not outlive the component.
void UiSounds::OnDestroy() {
    m_Taps.clear();
    m_Coins.Reset();
}

}  // namespace Brisklet
