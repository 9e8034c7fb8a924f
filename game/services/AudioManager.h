#pragma once
// Plays the success jingle of the level-passed screen. A scene manager: the
// most recently created one is the shared instance until it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Audio.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class AudioManager : public Engine::Component {
public:
    Engine::Handle<Engine::AudioSource> SuccessSound;

    static void Describe(Engine::ComponentType<AudioManager>& type);
    static AudioManager* Instance() { return m_Instance; }

    // Plays SuccessSound when it is set, with a "SoundPlayed" trace line.
    void PlaySuccessSound();

protected:
    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override;

private:
    static inline AudioManager* m_Instance = nullptr;
};

}  // namespace Brisklet
