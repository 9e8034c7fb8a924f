/*
 * Starts one timed sequence on the first frame in which the game is playing, then holds it until
 * this object's own level is current and in play. From there zombies, building and view are dealt
 * with in one go, with no further wait between them; the gradual turn of the view is left to
 * tweens.
 */
#include "game/world/buildings/DestroyBuilding.h"

#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/world/Zombie.h"
#include "game/world/buildings/Building.h"

void DestroyBuilding::Describe(Engine::ComponentType<DestroyBuilding>& type) {
    type.Field("DestroyTime", &DestroyBuilding::DestroyTime)
        .Field("Building", &DestroyBuilding::Building)
        .Field("DestroyFloorsCountBefore", &DestroyBuilding::DestroyFloorsCountBefore)
        .Field("LookPosition", &DestroyBuilding::LookPosition);
}

void DestroyBuilding::OnFrame() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    if (_isCoroutineStarted || !game || game->GameState() != Brisklet::GameState::Playing) return;
    _isCoroutineStarted = true;
    StartSequence(Demolition());
}

// The child test matters when another level is current: play going on there must not set this
// demolition off.
bool DestroyBuilding::LevelPlays() const {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    return game && game->GameState() == Brisklet::GameState::Playing && game->CurrentLevel &&
           GetObject().IsChildOf(game->CurrentLevel->GetObject());
}

Engine::Sequence DestroyBuilding::Demolition() {
    co_await Engine::WaitForSeconds(DestroyTime);
    // A level that was won or lost meanwhile never sees it; one resumed after a
    // continue sees it when play comes back.
    while (!LevelPlays()) co_await Engine::NextFrame();
    GetApp().GetTrace().Write("DemolitionStarted");
    // Looked up again after the waits, during which the instance or its current level may have
    // changed.
    Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    if (game && game->CurrentLevel) {
        // Handles, since a death can change the level's list.
        const std::vector<Engine::Handle<Zombie>> zombies = game->CurrentLevel->Zombies;
        for (const auto& zombie : zombies) {
            // A zombie in the copied list may be gone by the time its turn comes.
            if (!zombie) continue;
            zombie->EnableRagdoll();
            zombie->SetCurrentHealth(0);
        }
    }
    if (Building) Building->Demolish(DestroyFloorsCountBefore);
    const Brisklet::PlayerController* player = game ? game->Player.Get() : nullptr;
    if (LookPosition && player) {
        Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
        tweens.LookAt(Engine::Handle<Engine::Object>(&player->GetObject()),
                      LookPosition->GetTransform().Position(), TurnSeconds);
        // The arm turns over the same TurnSeconds as the view, so both arrive together.
        if (player->Arm) tweens.LocalRotate(player->Arm, game->GetArmRotation(), TurnSeconds);
    }
}
