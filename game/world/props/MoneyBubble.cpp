/*
 * Pops a bubble once: it spawns the effect, destroys the object, pays the bounty and then tells
 * listeners, who therefore see the coins already settled.
 */
#include "game/world/props/MoneyBubble.h"

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/props/PropSupport.h"

void MoneyBubble::Describe(Engine::ComponentType<MoneyBubble>& type) {
    type.Field("Bubble", &MoneyBubble::Bubble)
        .Field("Money", &MoneyBubble::Money)
        .Field("BubbleBreakParticlePrefab", &MoneyBubble::BubbleBreakParticlePrefab)
        .Field("IsAlive", &MoneyBubble::IsAlive);
}

void MoneyBubble::Break() {
    if (!IsAlive) return;
    IsAlive = false;
    const Engine::Object* bubble = Bubble.Get();
    // Without a Bubble object the effect falls back to this object's own place.
    const Engine::Transform& at = bubble ? bubble->GetTransform() : GetTransform();
    Props::SpawnEffect(*this, BubbleBreakParticlePrefab, at.Position(), at.Rotation());
    GetScene().Destroy(GetObject());
    // The payment happens inside this trace call's arguments, so removing the trace would also
    // stop the coins.
    GetApp().GetTrace().Write("MoneyBubbleBroken", {{"coins", Pay()}});
    OnBreak.Raise(*this);
}

int32_t MoneyBubble::Pay() const {
    Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    if (!game) return 0;
    const int32_t bounty = game->GetMoneyBubbleBounty();
    // The driving mode pays its bubbles with the level's reward.
    const Brisklet::Level* level = game->CurrentLevel.Get();
    // A car level skips the coins, yet the bounty is still returned and traced.
    if (!level || !level->IsCarLevel()) game->UpdateCoinsDiff(bounty, true);
    return bounty;
}
