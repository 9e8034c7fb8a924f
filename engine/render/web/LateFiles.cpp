/*
 * Downloads a list of files in the background and reports progress through two callbacks.
 * FetchLateFiles moves the callbacks into a Fetch on the heap and passes its address to the page's
 * JavaScript, which hands it back as the context of OnArrived and OnDone. The JavaScript reads the
 * list, then fetches its files side by side, so they arrive in no fixed order. OnDone comes last
 * and frees the Fetch.
 */
#include "engine/render/web/LateFiles.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

// Lives on the heap because FetchLateFiles returns before the first answer comes in.
struct Fetch {
    std::function<void()> Arrived;
    std::function<void()> Done;
};

// Runs after the file has been written, so the callback can already open it.
void OnArrived(void* context) {
    static_cast<Fetch*>(context)->Arrived();
}

// Also runs when the list is empty or cannot be fetched, then without an OnArrived before it. Each
// file's failure is caught on its own, so the wait covers all of them and no OnArrived can follow
// the delete.
void OnDone(void* context) {
    Fetch* fetch = static_cast<Fetch*>(context);
    fetch->Done();
    delete fetch;
}

// The page's side is JavaScript, laid out by hand.
// clang-format off

// arrived(context) and done(context) are functions of the module's table.
EM_JS(void, FetchLateFilesInPage,
      (const char* list, const char* folder, void* arrived, void* done, void* context), {
    const root = UTF8ToString(folder);
    const status = Module.lateFiles = {listed: 0, arrived: 0, done: false};
    const kept = [];
    const finish = () => {
        status.done = true;
        wasmTable.get(done)(context);
        // The offline copy: the service worker adds what arrived to its cache.
        if (kept.length && navigator.serviceWorker)
            navigator.serviceWorker.ready
                .then((registration) => registration.active && registration.active.postMessage({keep: kept}))
                .catch(() => {});
    };
    const fetchOne = (name) => fetch(name)
        .then((response) => {
            if (response.status !== 200) throw new Error("status " + response.status);
            return response.arrayBuffer();
        })
        .then((bytes) => {
            const path = root + "/" + name;
            FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
            FS.writeFile(path, new Uint8Array(bytes));
            ++status.arrived;
            kept.push(name);
            wasmTable.get(arrived)(context);
        })
        .catch((problem) => console.warn("left out " + name + ": " + problem.message));
    fetch(UTF8ToString(list))
        .then((response) => response.status === 200 ? response.text() : "")
        .then((text) => {
            const names = text.split("\n").filter((name) => name);
            status.listed = names.length;
            return Promise.all(names.map(fetchOne));
        })
        .catch((problem) => console.warn("no late files: " + problem.message))
        .then(finish);
});

// clang-format on

}  // namespace

void FetchLateFiles(const std::string& listUrl, const std::filesystem::path& folder,
                    std::function<void()> arrived, std::function<void()> done) {
    // A WebAssembly function pointer is its index in the module's table.
    void (*onArrived)(void*) = OnArrived;
    void (*onDone)(void*) = OnDone;
    // The two strings need to last only for this call: the JavaScript copies both before it first
    // waits.
    FetchLateFilesInPage(listUrl.c_str(), folder.c_str(), reinterpret_cast<void*>(onArrived),
                         reinterpret_cast<void*>(onDone),
                         new Fetch{std::move(arrived), std::move(done)});
}

}  // namespace Engine::Web
