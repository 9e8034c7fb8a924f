#pragma once
// One bomb of an air strike: a rocket that falls along the heading it was
// dropped with instead of turning to the view, bursts with the rocket's blast,
// then vanishes at once (its trail still drifting) and is removed a second of
// game time later.

#include "engine/core/Sequence.h"
#include "game/player/RocketBullet.h"

class AirStrikeBomb : public RocketBullet {
public:
    static constexpr float RemoveDelay = 1;  // seconds of game time after the blast

    AirStrikeBomb();

    static void Describe(Engine::ComponentType<AirStrikeBomb>& type);

protected:
    void Launch() override {}
    void BurnOut() override;
    void Expire() override { Remove(); }
    const char* ExplodedEvent() const override { return "BombExploded"; }

private:
    Engine::Sequence RemoveLater();
};
