/*
 * Plays one-shot sounds and one looked-up music clip through a replaceable output, and lets scene
 * components trigger them. One-shots resolve their clip to a file, take gain and pan from the
 * listening camera if positioned, then go to the trace and the output. Music is remembered by
 * name, so it can be started again when clips arrive or sound is enabled. Its volume is recomputed
 * in each late frame from the music volume and the ducking timers, and sent only when it differs
 * from the last value sent.
 */
#include "engine/render/Audio.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/render/FrameBuilder.h"

namespace Engine {

SpatialMix MixAt(Vec3 listener, Vec3 listenerRight, Vec3 source) {
    const Vec3 towards = source - listener;
    const float distance = glm::length(towards);
    SpatialMix mix;
    // Full gain up to NearDistance, then inverse to distance: four times as far gives 0.25.
    mix.Gain = distance > Audio::NearDistance ? Audio::NearDistance / distance : 1.0f;
    // A source on top of the listener has no direction, and dividing by its distance would spoil
    // the pan.
    if (distance > 1e-4f)
        mix.Pan = std::clamp(glm::dot(towards / distance, listenerRight), -1.0f, 1.0f);
    return mix;
}

// Installs the module on first use; the clip folder is fixed then, from the Resources module if
// there is one.
Audio& Audio::Of(App& app) {
    if (Audio* audio = app.FindModule<Audio>()) return *audio;
    const Resources* resources = app.FindModule<Resources>();
    const std::filesystem::path content =
        resources ? resources->ContentDir() : std::filesystem::path(".");
    return app.Install(std::make_unique<Audio>(app, content / Folder));
}

std::filesystem::path Audio::ClipFile(std::string_view clip) const {
    return m_ClipDir / (std::string(clip) + ".wav");
}

// An empty path means the clip can't be played now, so callers must test for it.
std::filesystem::path Audio::Playable(std::string_view clip) const {
    if (!m_Enabled) return {};
    std::filesystem::path file = ClipFile(clip);
    if (!std::filesystem::is_regular_file(file)) {
        if (m_ClipsArriving) {
            Log::Debug("audio: \"{}\" has not arrived yet", clip);
            return {};
        }
        Log::Warning("audio: no clip \"{}\" ({})", clip, file.string());
        return {};
    }
    return file;
}

void Audio::Emit(std::string_view clip, const std::filesystem::path& file, float volume,
                 float pan) {
    // Clamped after any distance gain, so a volume of 2 at gain 0.25 still plays at 0.5.
    volume = std::clamp(volume, 0.0f, 1.0f);
    m_App.GetTrace().Write("SoundPlayed", {{"clip", clip}});
    if (m_Output) {
        m_Output->Play(file, volume, pan);
    } else {
        Log::Debug("audio: {} at volume {}", clip, volume);
    }
}

void Audio::Play(std::string_view clip, float volume) {
    if (const std::filesystem::path file = Playable(clip); !file.empty())
        Emit(clip, file, volume, 0);
}

const Transform* Audio::Listener() const {
    const std::vector<Camera*> cameras = CamerasInDrawOrder(m_App.GetScene());
    // The first camera in draw order is the ear; without one, sounds play unattenuated.
    return cameras.empty() ? nullptr : &cameras.front()->GetTransform();
}

float Audio::ListenerDistance(Vec3 position) const {
    const Transform* ear = Listener();
    return ear ? glm::distance(ear->Position(), position) : 0.0f;
}

void Audio::PlayAt(std::string_view clip, Vec3 position, float volume) {
    const std::filesystem::path file = Playable(clip);
    if (file.empty()) return;
    SpatialMix mix;
    if (const Transform* ear = Listener()) mix = MixAt(ear->Position(), ear->Right(), position);
    Emit(clip, file, volume * mix.Gain, mix.Pan);
}

void Audio::PlayMusic(std::string_view clip) {
    if (clip == m_Music) return;
    // Kept even if the clip can't play yet, so that a later StartMusic can retry it.
    m_Music = clip;
    StartMusic();
}

void Audio::StartMusic() {
    const std::filesystem::path file =
        m_Music.empty() ? std::filesystem::path() : Playable(m_Music);
    m_MusicPlaying = !file.empty();
    if (m_MusicPlaying) m_App.GetTrace().Write("SoundPlayed", {{"clip", m_Music}});
    m_SentGain = MusicGain();
    if (m_Output) m_Output->PlayMusic(file, m_SentGain);
}

void Audio::ClipsArrived() {
    if (!m_MusicPlaying && !m_Music.empty()) StartMusic();
}

void Audio::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    StartMusic();
}

void Audio::SetMusicVolume(float volume) {
    m_MusicVolume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Duck(float seconds) {
    // Overlapping ducks keep the longer remaining time rather than adding up.
    m_DuckLeft = std::max(m_DuckLeft, seconds);
    m_Recovering = DuckRecovery;
}

float Audio::MusicGain() const {
    if (!m_Enabled) return 0;
    float duck = 1;
    if (m_DuckHeld || m_DuckLeft > 0) {
        duck = DuckedMusic;
    } else if (m_Recovering > 0) {
        // Starts at DuckedMusic, so the hold ends without a jump, and rises linearly to 1 as
        // m_Recovering runs out.
        duck = 1 - (1 - DuckedMusic) * (m_Recovering / DuckRecovery);
    }
    return m_MusicVolume * duck;
}

void Audio::SetOutput(AudioOutput* output) {
    m_Output = output;
    // Matches no real gain, so the next late frame sends the volume to the new output.
    m_SentGain = -1;
}

void Audio::OnLateFrame(App& app) {
    const float dt = app.GetTime().UnscaledDeltaTime();
    if (m_DuckLeft > 0) {
        // Recovery waits until the hold has run out, and unscaled time keeps both independent of
        // the game's time scale.
        m_DuckLeft = std::max(0.0f, m_DuckLeft - dt);
    } else if (!m_DuckHeld && m_Recovering > 0) {
        m_Recovering = std::max(0.0f, m_Recovering - dt);
    }
    const float gain = MusicGain();
    if (m_Output && gain != m_SentGain) {
        m_Output->SetMusicVolume(gain);
        m_SentGain = gain;
    }
}

void AudioSource::Describe(ComponentType<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
        .Field("Spatial", &AudioSource::Spatial)
        .Field("FarClip", &AudioSource::FarClip)
        .Field("FarDistance", &AudioSource::FarDistance)
        .Field("DuckMusic", &AudioSource::DuckMusic);
}

void AudioSource::Play() {
    Audio& audio = Audio::Of(GetApp());
    if (DuckMusic > 0) audio.Duck(DuckMusic);
    if (!Spatial) return audio.Play(Clip, Volume);
    const Vec3 position = GetTransform().Position();
    // With no camera the distance is 0, which keeps the near clip for any FarDistance from 0 up.
    const bool far = !FarClip.empty() && audio.ListenerDistance(position) > FarDistance;
    audio.PlayAt(far ? FarClip : Clip, position, Volume);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

}  // namespace Engine
