/*
 * Mixes cached clips into one SDL output stream. Play and PlayMusic open the device on demand,
 * load the clip and add a voice; SDL then calls Fill on its own thread, which sums the voices and
 * drops those that have ended. The voices and the music are shared between the two threads, so
 * callers change them under the device lock, which SDL itself holds during Fill.
 */
#include "engine/render/window/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::Window {

AudioMixer::~AudioMixer() {
    // Closing comes first because it ends the callbacks, which read this object's members through
    // a raw pointer.
    if (m_Device) SDL_CloseAudioDevice(m_Device);
    if (m_Device || m_Unavailable) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::Open() {
    if (m_Device) return true;
    if (m_Unavailable) return false;
    // Set ahead of the attempt so that each failing return leaves it set: a failed open is neither
    // retried nor warned about again.
    m_Unavailable = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_Warn(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioMixer::Fill;
    wanted.userdata = this;
    // Allowing no changes makes SDL convert for the hardware itself, so Fill can count on float
    // samples. Load converts clips to m_Spec, filled here.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_Spec, 0);
    if (!m_Device) {
        m_Warn(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    m_Unavailable = false;
    // SDL opens devices paused.
    SDL_PauseAudioDevice(m_Device, 0);
    return true;
}

std::shared_ptr<const AudioMixer::Samples> AudioMixer::Load(const std::string& file) {
    if (const auto found = m_Clips.find(file); found != m_Clips.end()) return found->second;
    // Enters a null clip first, so every failing return below leaves the file marked as failed and
    // it warns only once.
    std::shared_ptr<const Samples>& clip = m_Clips[file];
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        m_Warn("cannot play " + file + ": " + SDL_GetError());
        return clip;
    }
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, m_Spec.format,
                          m_Spec.channels, m_Spec.freq) < 0) {
        m_Warn("cannot play " + file + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return clip;
    }
    // SDL converts in place, so the buffer must hold the largest stage: 1000 mono 16-bit samples
    // are 2000 bytes, but 8000 as stereo floats at the same rate.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    SDL_ConvertAudio(&convert);
    auto samples =
        std::make_shared<Samples>(static_cast<std::size_t>(convert.len_cvt) / sizeof(float));
    std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(float));
    clip = std::move(samples);
    return clip;
}

void AudioMixer::Play(const std::string& file, float volume, float pan) {
    if (!Open()) return;
    std::shared_ptr<const Samples> clip = Load(file);
    if (!clip) return;
    // Equal power: a sound in the middle is as loud as one at either side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
    // Pan 0 gives 0.707 * 1.414 = 1 on both sides. Pan 0.5 gives 0.54 left and 1.31 right, which
    // the cap below cuts to the volume.
    const float left = std::cos(angle) * 1.41421356f * volume;
    const float right = std::sin(angle) * 1.41421356f * volume;
    // Locked only after loading, so reading a file never holds up the audio thread.
    SDL_LockAudioDevice(m_Device);
    m_Voices.push_back({std::move(clip), 0, std::min(left, volume), std::min(right, volume)});
    SDL_UnlockAudioDevice(m_Device);
}

void AudioMixer::PlayMusic(const std::string& file, float volume) {
    std::shared_ptr<const Samples> clip;
    if (!file.empty() && Open()) clip = Load(file);
    if (!m_Device) return;
    SDL_LockAudioDevice(m_Device);
    m_Music.reset();
    // An empty clip is refused because a looping MixInto would read its first sample. A file that
    // failed to load still ends the previous music.
    if (clip && !clip->empty()) m_Music = Voice{std::move(clip), 0, volume, volume};
    SDL_UnlockAudioDevice(m_Device);
}

void AudioMixer::SetMusicVolume(float volume) {
    if (!m_Device) return;
    SDL_LockAudioDevice(m_Device);
    if (m_Music) m_Music->Left = m_Music->Right = volume;
    SDL_UnlockAudioDevice(m_Device);
}

bool AudioMixer::MixInto(Voice& voice, float* out, std::size_t count, bool loop) const {
    const Samples& clip = *voice.Clip;
    const bool stereo = m_Spec.channels == 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (voice.At >= clip.size()) {
            if (!loop) return false;
            voice.At = 0;
        }
        // Stereo samples are interleaved, left at even positions.
        const bool left = !stereo || (voice.At % 2) == 0;
        out[i] += clip[voice.At++] * (left ? voice.Left : voice.Right);
    }
    // A clip ending exactly with the buffer is reported now, not a callback later.
    return voice.At < clip.size() || loop;
}

void AudioMixer::Fill(void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<AudioMixer*>(self);
    // The device was opened for 32-bit float samples, so the stream holds floats.
    float* out = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    // MixInto adds to what is there, so the buffer must start silent.
    std::fill(out, out + count, 0.0f);
    if (mixer.m_Music) mixer.MixInto(*mixer.m_Music, out, count, true);
    // The predicate does the mixing, once per voice. Erasing one frees no samples, as m_Clips
    // still holds them.
    std::erase_if(mixer.m_Voices,
                  [&](Voice& voice) { return !mixer.MixInto(voice, out, count, false); });
    // Sums can leave the valid range: 0.8 + 0.7 becomes 1.
    std::for_each(out, out + count,
                  [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

}  // namespace Engine::Window
