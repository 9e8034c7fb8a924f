#pragma once
// Sound: authored WAV clips by name under content/Sounds, "Success" for
// content/Sounds/Success.wav. The window plays them; a headless run only logs
// them (at debug level), so game code calls Play the same way in both.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ComponentType;

// Where clips go when something can play them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const std::filesystem::path& file, float volume) = 0;
};

class Audio final : public Module {
public:
    static constexpr std::string_view Folder = "Sounds";

    // Finds the App's audio, installing it on first use, with its clips in the
    // Folder of the content folder of the App's Resources (of the working folder without).
    static Audio& Of(App& app);

    explicit Audio(std::filesystem::path clipDir) : m_ClipDir(std::move(clipDir)) {}

    // Plays a clip once at volume 0..1; a clip that is not there is a warning.
    void Play(std::string_view clip, float volume = 1);
    // nullptr goes back to logging only. The output must outlive its use here.
    void SetOutput(AudioOutput* output) { m_Output = output; }

private:
    std::filesystem::path ClipFile(std::string_view clip) const;

    std::filesystem::path m_ClipDir;
    AudioOutput* m_Output = nullptr;
};

// An authored sound on an object, played by game code or whenever it is enabled.
class AudioSource final : public Component {
public:
    std::string Clip;
    float Volume = 1;
    bool PlayOnEnable = false;

    static void Describe(ComponentType<AudioSource>& type);

    void Play();

private:
    void OnEnable() override;
};

}  // namespace Engine
