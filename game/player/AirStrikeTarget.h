#pragma once
// The air strike's shot. Made at the bullet origin, it looks along the player's
// view for the surface the strike falls on (none, under the sky: the shot is
// wasted and the target removes itself). Then a plane passes over the point and,
// after StartDelay, BombCount bombs fall one every Interval seconds, each aimed
// at a random point within Radius less the bomb's own blast radius (per axis)
// of the drop point. Two seconds after the last bomb the target goes, with its
// plane.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/core/GameTypes.h"

namespace Engine {
class Template;
}

class AirStrikeTarget : public Engine::Component {
public:
    // Seconds the target stays after its last bomb.
    static constexpr float LingerSeconds = 2;
    static constexpr float PlaneFlightSeconds = 1;
    // Bombs start this many lengths of their heading before their aim point.
    static constexpr float BombLead = 10;

    Engine::TemplateRef BombPrefab;
    Engine::TemplateRef PlanePrefab;
    float StartDelay = 2;
    int32_t BombCount = 0;
    float Interval = 0.5f;
    float Radius = 3;

    static void Describe(Engine::ComponentType<AirStrikeTarget>& type);

    Engine::Vec3 DropPosition() const { return _dropPosition; }
    // The authored values of a target template; none for another template.
    static const AirStrikeTarget* Of(const Engine::Template* target);
    // The bomb template's blast radius, 0 without one.
    float BombRadius() const;

protected:
    void OnCreate() override;

private:
    Engine::Sequence Bombing();
    void SpawnPlane(Engine::Vec3 right);

    std::vector<Brisklet::Layer> _hitLayers = {
        Brisklet::Layer::Ground,       Brisklet::Layer::Obstacle,     Brisklet::Layer::Explosive,
        Brisklet::Layer::Destructible, Brisklet::Layer::BulletAction, Brisklet::Layer::OilStain};
    Engine::Vec3 _dropPosition{0};
};
