#pragma once
// Sound through Web Audio: WAV files of the page's file system decoded once
// each, any number playing at a time, each panned between the speakers, and
// one music clip looping under them. Browsers start audio only after a tap, so
// the context is resumed on every pointer press; without Web Audio sounds are
// skipped quietly.

#include <string>

namespace Engine::Web {

class WebAudio {
public:
    void Play(const std::string& file, float volume, float pan);
    // An empty file stops the music.
    void PlayMusic(const std::string& file, float volume);
    void SetMusicVolume(float volume);
    // Lets a suspended context start; called from a user gesture.
    void Resume();
};

}  // namespace Engine::Web
