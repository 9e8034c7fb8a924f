#include "engine/render/web/WebAudio.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

// The page's side is JavaScript, laid out by hand.
// clang-format off

// The context and the decoded clips live on the page, keyed by file.
EM_JS(void, PlayClip, (const char* file, float volume), {
    const audio = Module.audio || (Module.audio = (() => {
        const Context = window.AudioContext || window.webkitAudioContext;
        return Context ? {context: new Context(), clips: new Map()} : null;
    })());
    if (!audio) return;
    const path = UTF8ToString(file);
    let clip = audio.clips.get(path);
    if (!clip) {
        let bytes;
        try {
            bytes = FS.readFile(path);
        } catch (e) {
            console.warn("cannot read the sound " + path);
            return;
        }
        clip = audio.context.decodeAudioData(bytes.buffer.slice(0)).catch(() => null);
        audio.clips.set(path, clip);
    }
    clip.then((buffer) => {
        if (!buffer) return;
        const source = audio.context.createBufferSource();
        const gain = audio.context.createGain();
        gain.gain.value = volume;
        source.buffer = buffer;
        source.connect(gain).connect(audio.context.destination);
        source.start();
    });
});

EM_JS(void, ResumeAudio, (), {
    if (Module.audio && Module.audio.context.state === "suspended") Module.audio.context.resume();
});

// clang-format on

}  // namespace

void WebAudio::Play(const std::string& file, float volume) {
    PlayClip(file.c_str(), volume);
}

void WebAudio::Resume() {
    ResumeAudio();
}

}  // namespace Engine::Web
