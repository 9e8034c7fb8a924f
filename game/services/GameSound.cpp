/*
 * Pushes the stored sound settings to the engine's audio at start, then picks the music by game
 * state and updates ducking every frame.
 */
#include "game/services/GameSound.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Audio.h"
#include "engine/services/Ads.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace Brisklet {

void GameSound::Describe(Engine::ComponentType<GameSound>& type) {
    type.Field("MenuMusic", &GameSound::MenuMusic).Field("PlayMusic", &GameSound::PlayMusic);
}

void GameSound::ApplySettings(Engine::App& app) {
    Engine::Audio& audio = Engine::Audio::Of(app);
    // The stored volume is a percentage: 70 becomes 0.7.
    audio.SetMusicVolume(static_cast<float>(Registry::MusicVolume()) / 100.0f);
    audio.SetEnabled(Registry::SoundEnabled());
}

void GameSound::OnStart() {
    ApplySettings(GetApp());
    GameManager* game = GameManager::Instance();
    if (!game) return;
    m_GameState =
        game->GameStateChanged.Subscribe([this](GameState state) { OnGameStateChanged(state); });
    // Applies the state already reached, without waiting for the next change.
    OnGameStateChanged(game->GameState());
}

void GameSound::OnFrame() {
    const Engine::Ads* ads = Engine::Ads::Current();
    // Renewed each frame, so ducking ends with the ad; with no ads service it is off.
    Engine::Audio::Of(GetApp()).HoldDucked(ads && ads->IsShowing());
}

void GameSound::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    m_GameState.Reset();
}

void GameSound::OnGameStateChanged(GameState state) {
    const bool playing = state == GameState::Playing || state == GameState::Loading;
    Engine::Audio::Of(GetApp()).PlayMusic(playing ? PlayMusic : MenuMusic);
}

}  // namespace Brisklet
