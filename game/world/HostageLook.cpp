/*
 * Dresses a hostage when it is created, swapping each renderer's shirt, pants or hair material for
 * the one its VisualVariant selects. Renderers with other materials, and those whose list is
 * empty, stay as authored.
 */
#include "game/world/HostageLook.h"

#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Hostage.h"

namespace Brisklet {

void HostageLook::Describe(Engine::ComponentType<HostageLook>& type) {
    type.Field("ShirtMaterial", &HostageLook::ShirtMaterial)
        .Field("Shirts", &HostageLook::Shirts)
        .Field("PantsMaterial", &HostageLook::PantsMaterial)
        .Field("Pants", &HostageLook::Pants)
        .Field("HairMaterial", &HostageLook::HairMaterial)
        .Field("Hair", &HostageLook::Hair);
}

void HostageLook::OnCreate() {
    const Hostage* hostage = GetObject().GetComponent<Hostage>();
    // A missing Hostage or a negative variant counts as 0, because a negative number cast to
    // size_t would become a huge index.
    const auto variant =
        static_cast<std::size_t>(hostage ? std::max(hostage->VisualVariant, 0) : 0);
    const std::pair<const std::string&, const std::vector<std::string>&> looks[] = {
        {ShirtMaterial, Shirts}, {PantsMaterial, Pants}, {HairMaterial, Hair}};
    for (Engine::MeshRenderer* renderer :
         GetObject().GetComponentsInChildren<Engine::MeshRenderer>(true))
        for (const auto& [base, choices] : looks)
            if (!choices.empty() && renderer->Material == base) {
                // Variant 7 with three shirts takes index 1.
                renderer->Material = choices[variant % choices.size()];
                // Stops after one swap; otherwise a chosen material that equals a later base would
                // be replaced again.
                break;
            }
}

}  // namespace Brisklet
