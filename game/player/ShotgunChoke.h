#pragma once
// The shotgun's projectile: made at the shot origin facing the aim, it spawns
// `Count` ordinary bullets, each aimed at a random point of a disc `Length`
// ahead of it, and removes itself. Each pellet then flies and hurts on its own,
// so a close target may take several pellets of one shot.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"

class ShotgunChoke : public Engine::Component {
public:
    Engine::TemplateRef Bullet;
    float Radius = 0;  // of the spread disc, metres
    float Length = 0;  // from the choke to the disc, metres
    int32_t Count = 0;

    static void Describe(Engine::ComponentType<ShotgunChoke>& type);

    // How many pellets this choke let fly.
    int32_t SpawnedPellets() const { return _spawnedPellets; }

protected:
    void OnCreate() override;

private:
    int32_t _spawnedPellets = 0;
};
