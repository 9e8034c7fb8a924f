/*
 * Repaints renderers by writing material names; the caller keeps partMaterials between calls,
 * since it holds the names that shades are looked up by.
 */
#include "game/core/SkinPaint.h"

#include <fmt/format.h>

#include "engine/render/Materials.h"

namespace Brisklet {

void PaintSkin(Engine::App& app, const std::vector<Engine::Handle<Engine::MeshRenderer>>& renderers,
               std::vector<std::string>& partMaterials, const std::string& skin) {
    // The names are taken before any is overwritten; an empty handle still adds an entry, so index
    // i means the same part in both lists.
    if (partMaterials.size() != renderers.size()) {
        partMaterials.clear();
        for (const auto& renderer : renderers)
            partMaterials.push_back(renderer ? renderer->Material : std::string());
    }
    Engine::Materials& table = Engine::Materials::Of(app);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Engine::MeshRenderer* renderer = renderers[i].Get();
        if (!renderer) continue;
        const std::string shade = fmt::format("{}.{}", skin, partMaterials[i]);
        renderer->Material = table.Contains(shade) ? shade : skin;
    }
}

}  // namespace Brisklet
