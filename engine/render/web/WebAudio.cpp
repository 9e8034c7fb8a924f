#include "engine/render/web/WebAudio.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

// The context and the decoded clips live on the page, keyed by file.
EM_JS(void, PlayClip, (const char* file, float volume), {
    const context = Module.brisklet_audio ||
                    (Module.brisklet_audio = (() = > {
                         const Context = window.AudioContext || window.webkitAudioContext;
                         return Context ? {context : new Context(), clips : new Map()} : null;
                     })());
    if (!context) return;
    const path = UTF8ToString(file);
    let clip = context.clips.get(path);
    if (!clip) {
        let bytes;
        try {
            bytes = FS.readFile(path);
        } catch (e) {
            console.warn("cannot read the sound " + path);
            return;
        }
        clip = context.context.decodeAudioData(bytes.buffer.slice(0)).catch(() = > null);
        context.clips.set(path, clip);
    }
    clip.then((buffer) = > {
        if (!buffer) return;
        const source = context.context.createBufferSource();
        const gain = context.context.createGain();
        gain.gain.value = volume;
        source.buffer = buffer;
        source.connect(gain).connect(context.context.destination);
        source.start();
    });
});

EM_JS(void, ResumeAudio, (), {
    if (Module.brisklet_audio&& Module.brisklet_audio.context.state == = "suspended")
        Module.brisklet_audio.context.resume();
});

}  // namespace

void WebAudio::Play(const std::string& file, float volume) {
    PlayClip(file.c_str(), volume);
}

void WebAudio::Resume() {
    ResumeAudio();
}

}  // namespace Engine::Web
