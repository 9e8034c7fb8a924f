/*
 * Finds the bake file for a key and loads it as a mesh. The first Load scans the folder and reads
 * just the headers, so files added after that scan are not seen. A bake is read whole when its key
 * is asked for, and its key is compared again then, as the file may have changed in between.
 */
#include "engine/nav/NavBakes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/nav/NavBake.h"

namespace Engine {

NavBakes& NavBakes::Of(App& app) {
    if (NavBakes* bakes = app.FindModule<NavBakes>()) return *bakes;
    // Decided once: Resources installed after the first call no longer change the folder.
    const Resources* resources = app.FindModule<Resources>();
    return app.Install(resources ? std::make_unique<NavBakes>(resources->ContentDir())
                                 : std::make_unique<NavBakes>());
}

void NavBakes::Index() {
    m_Indexed = true;
    std::error_code failure;
    if (m_Folder.empty() || !std::filesystem::is_directory(m_Folder, failure)) return;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(m_Folder, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure))
        if (it->path().extension() == NavBake::FileExtension && it->is_regular_file(failure))
            files.push_back(it->path().lexically_relative(m_Folder));
    // Sorted, so that of two bakes with one key the same one always wins.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        std::string error;
        // emplace keeps an entry that is already there: of a.nav and b.nav with one key, a.nav
        // stays.
        if (const auto key = NavBake::ReadKey(m_Folder / file, error))
            m_Files.emplace(*key, file);
        else
            Log::Warning("navigation bake {}: {}", file.generic_string(), error);
    }
}

NavBakes::Found NavBakes::Load(uint64_t key) {
    if (!m_Indexed) Index();
    const auto found = m_Files.find(key);
    if (found == m_Files.end()) return {};
    const std::filesystem::path file = found->second;
    std::string error;
    std::shared_ptr<NavMesh> mesh;
    if (const auto bake = NavBake::Read(m_Folder / file, error)) {
        if (bake->Key != key)
            error = "its key changed since it was first read";
        else
            mesh = NavMesh::FromTile(bake->Tile, error);
    }
    if (!mesh) {
        Log::Warning("navigation bake {}: {}; building instead", file.generic_string(), error);
        // Later requests for this key then miss at once instead of reading the file again.
        m_Files.erase(found);
        return {};
    }
    return {std::move(mesh), file};
}

}  // namespace Engine
