#pragma once
// Sound through SDL: WAV clips converted once to the device's format, any
// number playing at a time, each panned between the two speakers (equal power),
// and one music clip looping under them, mixed in SDL's audio thread. The
// device opens on the first sound; without one, sounds are dropped after one warning.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Window {

class AudioMixer {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit AudioMixer(Warn warn) : m_Warn(std::move(warn)) {}
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Play(const std::string& file, float volume, float pan);
    // An empty file stops the music.
    void PlayMusic(const std::string& file, float volume);
    void SetMusicVolume(float volume);

private:
    using Samples = std::vector<float>;
    struct Voice {
        std::shared_ptr<const Samples> Clip;
        std::size_t At = 0;
        float Left = 1;  // gains of the two channels
        float Right = 1;
    };

    // Adds the voice's next samples to out; false once the clip has ended.
    bool MixInto(Voice& voice, float* out, std::size_t count, bool loop) const;

    static void Fill(void* self, Uint8* stream, int bytes);
    bool Open();
    std::shared_ptr<const Samples> Load(const std::string& file);

    Warn m_Warn;
    SDL_AudioDeviceID m_Device = 0;
    SDL_AudioSpec m_Spec{};
    bool m_Unavailable = false;
    std::map<std::string, std::shared_ptr<const Samples>>
        m_Clips;                   // nullptr for a file that failed
    std::vector<Voice> m_Voices;   // shared with the audio thread, under the device lock
    std::optional<Voice> m_Music;  // likewise
};

}  // namespace Engine::Window
