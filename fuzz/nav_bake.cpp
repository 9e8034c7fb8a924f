// The navigation bake reader: any bytes as a ".nav" file, and as the Detour tile
// inside one (whose checksum no mutation would match), loaded as a level loads
// its bake and then walked: nearest points, paths and a crowd of agents.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/Crowd.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    std::string error;
    const auto bake = Engine::NavBake::Decode(bytes, error);
    const std::shared_ptr<Engine::NavMesh> mesh =
        Engine::NavMesh::FromTile(bake ? bake->Tile : bytes, error);
    if (!mesh) return 0;

    const std::vector<Engine::Vec3> edges = mesh->EdgeLines();
    if (edges.empty()) return 0;
    const Engine::Vec3 from = edges.front();
    const Engine::Vec3 to = edges.back();
    Engine::Vec3 nearest;
    mesh->SamplePosition((from + to) * 0.5f, 5.0f, nearest);
    Engine::NavPath path;
    mesh->CalculatePath(from, to, path);

    Engine::Crowd crowd(mesh, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        const int slot = crowd.Add(edges[i * edges.size() / 4], {});
        if (slot >= 0) crowd.SetPath(slot, crowd.CalculatePath(slot, to));
    }
    for (int step = 0; step < 10; ++step) crowd.Update(0.02f);
    return 0;
}
