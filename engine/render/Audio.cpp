/*
 * Plays named sound clips for the app: a source hands its clip and volume to the app's one audio
 * module, which is installed on first use, finds the file and passes it to the output.
 */
#include "engine/render/Audio.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace Engine {

Audio& Audio::Of(App& app) {
    if (Audio* audio = app.FindModule<Audio>()) return *audio;
    const Resources* resources = app.FindModule<Resources>();
    // Without a Resources module, clips are looked for relative to the working directory.
    const std::filesystem::path content =
        resources ? resources->ContentDir() : std::filesystem::path(".");
    return app.Install(std::make_unique<Audio>(content / Folder));
}

std::filesystem::path Audio::ClipFile(std::string_view clip) const {
    return m_ClipDir / (std::string(clip) + ".wav");
}

void Audio::Play(std::string_view clip, float volume) {
    const std::filesystem::path file = ClipFile(clip);
    // Checked before the output, so a missing clip is warned about even when there is no output to
    // play it.
    if (!std::filesystem::is_regular_file(file)) {
        Log::Warning("audio: no clip \"{}\" ({})", clip, file.string());
        return;
    }
    // A volume of 1.5 plays at 1, and -0.2 at 0.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Output) {
        m_Output->Play(file, volume);
    } else {
        Log::Debug("audio: {} at volume {}", clip, volume);
    }
}

void AudioSource::Describe(ComponentType<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("PlayOnEnable", &AudioSource::PlayOnEnable);
}

void AudioSource::Play() {
    Audio::Of(GetApp()).Play(Clip, Volume);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

}  // namespace Engine
