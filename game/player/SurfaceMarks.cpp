#include "game/player/SurfaceMarks.h"

#include <string_view>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"

bool SpawnSurfaceMark(Engine::Scene& scene, const SurfaceMarkTemplates& marks,
                      Engine::Object& surface, Engine::Vec3 point, Engine::Vec3 normal) {
    const std::pair<std::string_view, const Engine::TemplateRef*> byTag[] = {
        {"Sand", &marks.Sand},
        {"Concrete", &marks.Concrete},
        {"Metal", &marks.Metal},
        {"Soft", &marks.Soft},
        {"Wood", &marks.Wood}};
    for (const auto& [tag, mark] : byTag) {
        if (!surface.CompareTag(tag) || !mark->Get()) continue;
        // Placed in the world first, then attached, so it keeps its own size
        // on a surface that is scaled.
        Engine::Instantiate(scene, *mark->Get(), point, Engine::LookRotation(normal))
            .SetParent(&surface, true);
        return true;
    }
    return false;
}
