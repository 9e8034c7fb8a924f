/*
 * Hands clip requests from C++ to the page's JavaScript, where the state sits in Module.audio.
 * Sounds and music share one path, PlayClip, which builds that state on the first request, decodes
 * the file or finds it in the cache, then wires up a one-shot source once the decoding promise
 * resolves. Volume changes and resuming act on the same state, so before the first clip they do
 * nothing.
 */
#include "engine/render/web/WebAudio.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

// The page's side is JavaScript, laid out by hand.
// clang-format off

// The context, the decoded clips (keyed by file) and the music live on the page.
EM_JS(void, PlayClip, (const char* file, float volume, float pan, int music), {
    const audio = Module.audio || (Module.audio = (() => {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        const context = new Context();
        const musicGain = context.createGain();
        musicGain.connect(context.destination);
        return {context: context, clips: new Map(), music: null, musicGain: musicGain};
    })());
    if (!audio) return;
    const path = UTF8ToString(file);
    if (music) {
        if (audio.music) audio.music.stop();
        audio.music = null;
        audio.musicGain.gain.value = volume;
        if (!path) return;
    }
    let clip = audio.clips.get(path);
    if (!clip) {
        let bytes;
        try {
            bytes = FS.readFile(path);
        } catch (e) {
            // A failed read is not cached, so a file written later can still play.
            console.warn("cannot read the sound " + path);
            return;
        }
        // decodeAudioData detaches the buffer it is given, hence the copy. The promise itself is
        // cached, so a second play during decoding shares it; a failed decode stays cached as null
        // and silent.
        clip = audio.context.decodeAudioData(bytes.buffer.slice(0)).catch(() => null);
        audio.clips.set(path, clip);
    }
    const source = audio.context.createBufferSource();
    if (music) audio.music = source;
    clip.then((buffer) => {
        if (!buffer || (music && audio.music !== source)) return;
        source.buffer = buffer;
        if (music) {
            source.loop = true;
            // Music goes through the shared gain, which lets SetMusicGain change it while it
            // plays.
            source.connect(audio.musicGain);
        } else {
            const gain = audio.context.createGain();
            gain.gain.value = volume;
            // connect returns the node it connected to, so out is the chain's last node.
            let out = source.connect(gain);
            if (audio.context.createStereoPanner) {
                const panner = audio.context.createStereoPanner();
                panner.pan.value = pan;
                out = out.connect(panner);
            }
            out.connect(audio.context.destination);
        }
        source.start();
    });
});

EM_JS(void, SetMusicGain, (float volume), {
    if (Module.audio) Module.audio.musicGain.gain.value = volume;
});

EM_JS(void, ResumeAudio, (), {
    if (Module.audio && Module.audio.context.state === "suspended") Module.audio.context.resume();
});

// clang-format on

}  // namespace

void WebAudio::Play(const std::string& file, float volume, float pan) {
    PlayClip(file.c_str(), volume, pan, 0);
}

void WebAudio::PlayMusic(const std::string& file, float volume) {
    PlayClip(file.c_str(), volume, 0, 1);
}

void WebAudio::SetMusicVolume(float volume) {
    SetMusicGain(volume);
}

void WebAudio::Resume() {
    ResumeAudio();
}

}  // namespace Engine::Web
