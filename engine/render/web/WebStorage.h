#pragma once
// The data folder (save.db and the rest) in the browser's persistent storage:
// an IndexedDB-backed folder of the page's file system, read in before the
// game starts and written back whenever the store has flushed.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Web {

// A file served beside the page, copied into the page's file system when present.
struct PageFile {
    std::string Url;  // relative to the page
    std::filesystem::path Path;
};

// Mounts folder on IndexedDB and fills it from there, fetches the page files,
// then calls ready (once, after main has returned). Problems are logged; the
// game starts all the same.
void PrepareFiles(const std::filesystem::path& folder, const std::vector<PageFile>& pageFiles,
                  std::function<void()> ready);

// Writes the folder back to IndexedDB after a frame in which the watched file
// (save.db, written only by the store's flush) changed.
class PersistentFolder {
public:
    explicit PersistentFolder(std::filesystem::path watched) : m_Watched(std::move(watched)) {}

    void PersistIfChanged();

private:
    std::filesystem::path m_Watched;
    double m_Modified = -1;  // milliseconds
};

}  // namespace Engine::Web
