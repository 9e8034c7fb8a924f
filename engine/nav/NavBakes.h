#pragma once
// The navigation meshes baked by the content tools, found by key: a surface
// about to build asks for the bake of its key (NavMeshBuilder::Key) and loads
// that instead, in a fraction of the time. Bakes are ".nav" files (NavBake.h)
// anywhere below one folder, usually beside the level they were made for
// (content/Levels/Level001.nav); which file holds which key is read from their
// headers the first time a key is asked for. A bake that does not load is
// logged as a warning and forgotten, and the surface builds.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/App.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavBakes final : public Module {
public:
    // The App's bakes, installed on first use: those below the content folder
    // of its Resources, or none without Resources.
    static NavBakes& Of(App& app);

    // No bakes: every surface builds (how the content tools make them).
    NavBakes() = default;
    explicit NavBakes(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    struct Found {
        std::shared_ptr<NavMesh> Mesh;  // nullptr when no bake has the key
        std::filesystem::path File;     // relative to the folder
    };
    Found Load(uint64_t key);

private:
    void Index();

    std::filesystem::path m_Folder;
    bool m_Indexed = false;
    std::map<uint64_t, std::filesystem::path> m_Files;
};

}  // namespace Engine
