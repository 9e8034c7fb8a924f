#pragma once
// Sound: authored WAV clips by name under content/Sounds, "Success" for
// content/Sounds/Success.wav. The window and the browser play them; a headless
// run only logs them (at debug level), so game code calls Play the same way in
// both. Every clip played is one "SoundPlayed" trace line (with its clip).
//
// A clip played at a point of the world is quieter the farther it is from the
// listener, the first camera drawn, and panned to the side it is on. One music
// clip loops at a time at the music volume; it dips (ducks) under a loud
// moment for a while, and for as long as something holds it down (an ad).
// With sound switched off nothing plays, the music included.
//
// The browser fetches its clips after the start, in the background: while
// they are arriving a clip not there yet is skipped quietly (no trace line),
// and the music starts once its own clip has arrived.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

// Where clips go when something can play them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Once, at volume 0..1, panned from -1 (left) through 0 to 1 (right).
    virtual void Play(const std::filesystem::path& file, float volume, float pan) = 0;
    // Loops the file from its start in place of any music; an empty path stops the music.
    virtual void PlayMusic(const std::filesystem::path& file, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

// How loud a sound at a point of the world is and where it sits left to right.
struct SpatialMix {
    float Gain = 1;
    float Pan = 0;
};
// Full volume within NearDistance metres of the listener, then falling as
// NearDistance over the distance; the pan follows the listener's right.
SpatialMix MixAt(Vec3 listener, Vec3 listenerRight, Vec3 source);

class Audio final : public Module {
public:
    static constexpr std::string_view Folder = "Sounds";
    static constexpr float NearDistance = 6;     // metres
    static constexpr float DuckedMusic = 0.3f;   // of the music volume while ducked
    static constexpr float DuckRecovery = 0.5f;  // seconds back up to full after a duck

    ModuleRank Rank() const override { return ModuleRank::Presentation; }

    // Finds the App's audio, installing it on first use, with its clips in the
    // Folder of the content folder of the App's Resources (of the working folder without).
    static Audio& Of(App& app);

    Audio(App& app, std::filesystem::path clipDir) : m_App(app), m_ClipDir(std::move(clipDir)) {}

    // Plays a clip once at volume 0..1; a clip that is not there is a warning.
    void Play(std::string_view clip, float volume = 1);
    // The same, from that point of the world.
    void PlayAt(std::string_view clip, Vec3 position, float volume = 1);
    // How far that point is from the listener; 0 without a camera.
    float ListenerDistance(Vec3 position) const;
    // Loops a clip as the music from its start; the clip already looping goes
    // on undisturbed; an empty name stops the music.
    void PlayMusic(std::string_view clip);
    const std::string& Music() const { return m_Music; }

    // The player's sound switch.
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_Enabled; }
    // The music's volume 0..1 before ducking.
    void SetMusicVolume(float volume);
    float MusicVolume() const { return m_MusicVolume; }
    // Ducks the music for that many seconds of real time (a blast).
    void Duck(float seconds);
    // Holds the music ducked until released (an ad on the screen).
    void HoldDucked(bool held) { m_DuckHeld = held; }
    // The music's volume as it plays now, ducking included; 0 with sound off.
    float MusicGain() const;

    // Whether clips are still on their way; once they are not, a missing clip is a warning again.
    void SetClipsArriving(bool arriving) { m_ClipsArriving = arriving; }
    // Clips have just arrived in the clip folder: the music starts if its own is there now.
    void ClipsArrived();

    // nullptr goes back to logging only. The output must outlive its use here.
    void SetOutput(AudioOutput* output);

    void OnLateFrame(App& app) override;

private:
    const Transform* Listener() const;
    std::filesystem::path ClipFile(std::string_view clip) const;
    // The clip's file when it is there and sound is on; empty otherwise.
    std::filesystem::path Playable(std::string_view clip) const;
    void Emit(std::string_view clip, const std::filesystem::path& file, float volume, float pan);
    void StartMusic();

    App& m_App;
    std::filesystem::path m_ClipDir;
    AudioOutput* m_Output = nullptr;
    bool m_Enabled = true;
    bool m_ClipsArriving = false;
    std::string m_Music;
    bool m_MusicPlaying = false;  // its clip was there when it was asked for
    float m_MusicVolume = 1;
    float m_DuckLeft = 0;    // seconds of real time still fully ducked
    float m_Recovering = 0;  // seconds of the way back still to go
    bool m_DuckHeld = false;
    float m_SentGain = -1;  // the music volume the output last heard
};

// An authored sound on an object, played by game code or whenever it is
// enabled. A Spatial one plays from where its object is, and its FarClip
// instead (when it has one) beyond FarDistance metres: a blast heard from afar
// is a duller sound, not just a quieter one. DuckMusic dips the music for
// that many seconds.
class AudioSource final : public Component {
public:
    std::string Clip;
    float Volume = 1;
    bool PlayOnEnable = false;
    bool Spatial = false;
    std::string FarClip;
    float FarDistance = 25;
    float DuckMusic = 0;

    static void Describe(ComponentType<AudioSource>& type);

    void Play();

private:
    void OnEnable() override;
};

}  // namespace Engine
