#pragma once
// What a character stands on: the walkable colliders its feet trigger touches,
// and how the feet tell their owner. Zombies and hostages share these rules;
// they differ only in which layers count as ground.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/GameTypes.h"

namespace Engine {
class Collider;
}  // namespace Engine

// A moving obstacle running into a character: how hard, and from where the blast
// that throws the character comes.
struct ObstacleImpact {
    float Force = 0;
    Engine::Vec3 Position{0};
};

// How far the blast of a fast obstacle reaches (m).
inline constexpr float ObstacleImpactRadius = 3.0f;

// What a touch of the feet means for a character that is alive.
struct GroundTouch {
    enum Kind { Landed, Hit, Ground, Other } Result = Other;
    ObstacleImpact Impact;  // for Hit
};

class GroundContacts {
public:
    explicit GroundContacts(std::initializer_list<Brisklet::Layer> walkableLayers);

    bool IsWalkable(const Engine::Collider& collider) const;
    // A falling character lands on anything; a fast obstacle hits; walkable
    // ground is remembered.
    GroundTouch Touch(Engine::Collider& other, Engine::Vec3 characterPosition, bool falling);
    void Remove(Engine::Collider& collider);
    // Forgets contacts that were destroyed or switched off; true when none is left.
    bool DropGone();
    bool Empty() const { return m_Colliders.empty(); }

private:
    uint32_t m_WalkableMask = 0;
    std::vector<Engine::Handle<Engine::Collider>> m_Colliders;
};

// Obstacles (with a body) faster than 0.2 m/s hit instead of carrying; nullopt otherwise.
std::optional<ObstacleImpact> FastObstacleImpact(const Engine::Collider& other,
                                                 Engine::Vec3 characterPosition);

// Implemented by a character to hear its feet.
class IGroundListener {
public:
    virtual ~IGroundListener() = default;
    virtual void OnGroundEnter(Engine::Collider& other) = 0;
    virtual void OnGroundExit(Engine::Collider& other) = 0;
};

// The trigger at a character's feet passes what it touches to the character above it.
// Feet sit on a layer of their own that never meets the characters' bodies or
// other feet: in a crowd those contacts would be most of the physics' work, and
// none of them is ground.
class GroundTrigger : public Engine::Component {
public:
    static constexpr int SensorLayer = 1;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    IGroundListener* m_Listener = nullptr;  // a component of an ancestor, which outlives this one
};
