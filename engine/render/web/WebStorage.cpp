#include "engine/render/web/WebStorage.h"

#include <emscripten.h>

#include <memory>

namespace Engine::Web {
namespace {

// The page's side is JavaScript, laid out by hand.
// clang-format off

// folder: where IndexedDB is mounted; urls and paths: newline-separated lists
// of the same length. done(context), a function of the module's table, runs
// when everything has arrived.
EM_JS(void, PrepareFilesInPage,
      (const char* folder, const char* urls, const char* paths, void* done, void* context), {
    const root = UTF8ToString(folder);
    const targets = UTF8ToString(paths).split("\n").filter((p) => p);
    const sources = UTF8ToString(urls).split("\n").filter((u) => u);
    FS.mkdirTree(root);
    FS.mount(IDBFS, {}, root);
    const load = new Promise((resolve) => FS.syncfs(true, (error) => {
        if (error) console.warn("cannot read the saved data: " + error);
        resolve();
    }));
    const fetches = sources.map((url, i) => fetch(url)
        .then((response) => response.status === 200 ? response.arrayBuffer() : null)
        .then((bytes) => { if (bytes) FS.writeFile(targets[i], new Uint8Array(bytes)); })
        .catch(() => {}));
    Module.storageIdle = true;
    Promise.all([load, ...fetches]).then(() => wasmTable.get(done)(context));
});

// One write-back at a time; a change during one is written after it.
EM_JS(void, PersistInPage, (), {
    if (!Module.storageIdle) {
        Module.storageAgain = true;
        return;
    }
    Module.storageIdle = false;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.warn("cannot save to the browser's storage: " + error);
        if (Module.storageAgain) {
            Module.storageAgain = false;
            run();
        } else {
            Module.storageIdle = true;
        }
    });
    run();
});

// The file's modification time in milliseconds (the C library's stat has whole
// seconds only), or -1 while it does not exist.
EM_JS(double, ModifiedMilliseconds, (const char* file), {
    try {
        return FS.stat(UTF8ToString(file)).mtime.getTime();
    } catch (e) {
        return -1;
    }
});

// clang-format on

void RunReady(void* context) {
    const std::unique_ptr<std::function<void()>> ready(
        static_cast<std::function<void()>*>(context));
    (*ready)();
}

}  // namespace

void PrepareFiles(const std::filesystem::path& folder, const std::vector<PageFile>& pageFiles,
                  std::function<void()> ready) {
    std::string urls;
    std::string paths;
    for (const PageFile& file : pageFiles) {
        urls += file.Url + "\n";
        paths += file.Path.string() + "\n";
    }
    // A WebAssembly function pointer is its index in the module's table.
    void (*done)(void*) = RunReady;
    PrepareFilesInPage(folder.c_str(), urls.c_str(), paths.c_str(), reinterpret_cast<void*>(done),
                       new std::function<void()>(std::move(ready)));
}

void PersistentFolder::PersistIfChanged() {
    const double modified = ModifiedMilliseconds(m_Watched.c_str());
    if (modified < 0 || modified == m_Modified) return;
    m_Modified = modified;
    PersistInPage();
}

}  // namespace Engine::Web
