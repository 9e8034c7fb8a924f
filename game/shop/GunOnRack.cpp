/*
 * Remembers a rack gun's authored placement and materials at creation, then lets callers move,
 * relayer or recolour it and put it back. OnCreate must run before any change, or the changed
 * state would be remembered as the original.
 */
#include "game/shop/GunOnRack.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/Extensions.h"
#include "game/core/GameTypes.h"

namespace Brisklet {

void GunOnRack::Describe(Engine::ComponentType<GunOnRack>& type) {
    type.Field("GunRenderers", &GunOnRack::GunRenderers)
        .Field("GunParent", &GunOnRack::GunParent)
        .Field("Holders", &GunOnRack::Holders)
        .Field("TransparentMaterial", &GunOnRack::TransparentMaterial);
}

void GunOnRack::OnCreate() {
    if (Holders) _holdersPosition = Holders->GetTransform().LocalPosition();
    if (GunParent) {
        _gunPosition = GunParent->GetTransform().LocalPosition();
        _gunRotation = GunParent->GetTransform().LocalRotation();
    }
    // A missing renderer still adds an empty name, so index i means the same renderer in both
    // lists.
    for (const auto& renderer : GunRenderers)
        _materials.push_back(renderer ? renderer->Material : std::string());
}

void GunOnRack::ClearTransforms() {
    if (Holders) Holders->GetTransform().SetLocalPosition(_holdersPosition);
    if (!GunParent) return;
    // The unlock reveal moves the gun to another layer, which has to be undone along with its
    // placement.
    Extensions::SetLayerRecursively(*GunParent, static_cast<int>(Layer::Default));
    GunParent->GetTransform().SetLocalPosition(_gunPosition);
    GunParent->GetTransform().SetLocalRotation(_gunRotation);
}

void GunOnRack::SetMaterial(const std::string& material) {
    for (const auto& renderer : GunRenderers)
        if (renderer) renderer->Material = material;
}

void GunOnRack::RestoreMaterials() {
    // Both sizes bound the loop because GunRenderers is public and may have changed length since
    // creation.
    for (std::size_t i = 0; i < GunRenderers.size() && i < _materials.size(); ++i)
        if (GunRenderers[i]) GunRenderers[i]->Material = _materials[i];
}

}  // namespace Brisklet
