#include "game/world/props/Sea.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"

void Sea::OnTriggerEnter(Engine::Collider& other) {
    Engine::Object* swallowed = &other.GetObject();
    // A character goes whole, and dead: a limb alone would leave it walking.
    if (Zombie* zombie = swallowed->GetComponentInParent<Zombie>(true)) {
        zombie->SetCurrentHealth(0);
        swallowed = &zombie->GetObject();
    } else if (Hostage* hostage = swallowed->GetComponentInParent<Hostage>(true)) {
        hostage->SetCurrentHealth(0);
        swallowed = &hostage->GetObject();
    }
    // Never its own level or itself, whatever they overlap.
    if (swallowed->IsPendingDestroy() || swallowed == &GetObject() ||
        GetObject().IsChildOf(*swallowed))
        return;
    GetApp().GetTrace().Write("SeaSwallowed", {{"object", swallowed->Name()}});
    GetScene().Destroy(*swallowed);
}
