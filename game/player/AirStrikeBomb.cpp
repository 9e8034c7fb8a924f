/*
 * Sets up a bomb with its own default rocket values and replaces the rocket's ending with a hidden
 * wait before removal.
 */
#include "game/player/AirStrikeBomb.h"

#include "engine/render/MeshRenderer.h"
#include "game/player/RocketFields.h"

template void RocketBullet::Describe<AirStrikeBomb>(Engine::ComponentType<AirStrikeBomb>& type);

void AirStrikeBomb::Describe(Engine::ComponentType<AirStrikeBomb>& type) {
    RocketBullet::Describe(type);
}

AirStrikeBomb::AirStrikeBomb() {
    Damage = 600;
    Speed = 50;
    Force = 25;
    Radius = 2;
}

void AirStrikeBomb::BurnOut() {
    IsAlive = false;
    // Only the renderer goes off; the object itself lives on until RemoveLater has waited.
    if (Renderer) Renderer->SetEnabled(false);
    StartSequence(RemoveLater());
}

Engine::Sequence AirStrikeBomb::RemoveLater() {
    co_await Engine::WaitForSeconds(RemoveDelay);
    Remove();
}
