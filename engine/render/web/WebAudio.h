#pragma once
// Sound through Web Audio: WAV files of the page's file system decoded once
// each, any number playing at a time. Browsers start audio only after a tap,
// so the context is resumed on every pointer press; without Web Audio sounds
// are skipped quietly.

#include <string>

namespace Engine::Web {

class WebAudio {
public:
    void Play(const std::string& file, float volume);
    // Lets a suspended context start; called from a user gesture.
    void Resume();
};

}  // namespace Engine::Web
