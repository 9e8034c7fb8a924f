/*
 * Maps a collider's layer to a component lookup and one call on the component found. The result
 * tells only whether the layer was handled: a matching layer without its component still returns
 * true.
 */
#include "game/world/props/PropStrike.h"

#include "engine/core/Object.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"

namespace Props {

bool StrikeProp(Engine::Object& object, Brisklet::Layer layer, Engine::Vec3 point,
                Engine::Vec3 direction, Strike strike) {
    using Brisklet::Layer;
    switch (layer) {
        case Layer::Destructible:
            // Breakables and barricade blocks are sought through the parents, so a hit on a child
            // collider reaches them; explosives and stains must have their component on the struck
            // object itself.
            if (auto* destructible = object.GetComponentInParent<DestructibleObject>())
                destructible->Break(point, direction);
            return true;
        case Layer::Explosive:
            if (auto* explosive = object.GetComponent<Explosive>()) explosive->Explode();
            return true;
        case Layer::OilStain:
            if (auto* stain = object.GetComponent<OilStain>()) stain->Fire();
            return true;
        case Layer::RoadBarricade:
            if (auto* block = object.GetComponentInParent<RoadBarricadeBlock>()) {
                if (strike == Strike::Bullet)
                    block->BulletDamage(point, direction);
                else
                    block->ExplosionDamage(point, direction);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace Props
