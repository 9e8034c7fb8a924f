#pragma once
// A floating bubble with a coin inside. The first shot, blast or touch pops it:
// it bursts, vanishes and raises OnBreak once. Outside the driving levels (whose
// mode counts the bubbles and pays at the end) the bounty is paid at once.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/world/props/Money.h"

class MoneyBubble : public Engine::Component {
public:
    Engine::Handle<Engine::Object> Bubble;
    Engine::Handle<::Money> Money;
    Engine::TemplateRef BubbleBreakParticlePrefab;
    bool IsAlive = true;
    Engine::Event<MoneyBubble&> OnBreak;

    static void Describe(Engine::ComponentType<MoneyBubble>& type);

    // A popped bubble ignores further calls, however many arrive in one step.
    void Break();

private:
    int32_t Pay() const;
};
