/*
 * Sends a hostage running to its escape point when a living zombie comes near, and returns it to
 * standing when the run ends. Each physics step passes the guards and then goes by the hostage's
 * state: None or Standing may start an escape, Escaping is watched for its end, and other states
 * are left alone. Both changes stamp _lastStateChangedTime, which holds off the next one until
 * more than MinStateSeconds have passed.
 */
#include "game/world/EscapeOnZombieCloseBehaviour.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPath.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"

namespace {

// Compared with the squared speed, so the real limit is about 0.032 units per second.
constexpr float StoppedSpeedSquared = 0.001f;

}  // namespace

void EscapeOnZombieCloseBehaviour::Describe(
    Engine::ComponentType<EscapeOnZombieCloseBehaviour>& type) {
    type.Field("AlertRadius", &EscapeOnZombieCloseBehaviour::AlertRadius)
        .Field("EscapePoint", &EscapeOnZombieCloseBehaviour::EscapePoint);
}

void EscapeOnZombieCloseBehaviour::OnCreate() {
    m_Hostage = GetObject().GetComponent<Hostage>();
    if (m_Hostage) m_Agent = m_Hostage->Agent;
}

void EscapeOnZombieCloseBehaviour::OnPhysicsStep() {
    Hostage* hostage = m_Hostage.Get();
    Engine::NavAgent* agent = m_Agent.Get();
    const double now = GetApp().GetTime().GameTime();
    // TryEscape and IsZombieClose use the hostage, the agent and the escape point without testing
    // them again, so these checks must stay ahead of both.
    if (!World::IsPlaying() || !hostage || !hostage->IsAlive() ||
        now - _lastStateChangedTime <= MinStateSeconds || !agent || !agent->IsActiveAndEnabled() ||
        !EscapePoint)
        return;
    const HostageState state = hostage->State();
    if (state == HostageState::None || state == HostageState::Standing) {
        TryEscape();
    } else if (state == HostageState::Escaping) {
        const Engine::Vec3 velocity = agent->Velocity();
        // Arriving and getting stuck both end the run here. The minimum time in a state also lets
        // an agent that has just set off gain speed before it can be taken for stopped.
        if (!agent->HasPath() || glm::dot(velocity, velocity) <= StoppedSpeedSquared) {
            agent->ResetPath();
            hostage->SetState(HostageState::Standing);
            _lastStateChangedTime = now;
        }
    }
}

void EscapeOnZombieCloseBehaviour::TryEscape() {
    Hostage& hostage = *m_Hostage;
    const Engine::Vec3 position = hostage.GetTransform().Position();
    const Engine::Vec3 escape = EscapePoint->GetTransform().Position();
    // The cheap distance test comes first; the zombie scan and the path search follow only when
    // needed.
    if (glm::distance(position, escape) <= ArrivedDistance || !IsZombieClose()) return;
    // Only a complete path is an escape; one that ends short of the point is not.
    Engine::NavPath path;
    if (!m_Agent->CalculatePath(escape, path)) return;
    // A path whose corners all lie within LeastCornerDistance would change the state without
    // taking the hostage anywhere.
    const bool leaves = std::ranges::any_of(path.Corners(), [&](Engine::Vec3 corner) {
        return glm::distance(corner, position) > LeastCornerDistance;
    });
    // The state and the time change only once the agent has accepted the path; after a refusal the
    // next step may try again.
    if (!leaves || !m_Agent->SetPath(path)) return;
    hostage.SetState(HostageState::Escaping);
    _lastStateChangedTime = GetApp().GetTime().GameTime();
}

bool EscapeOnZombieCloseBehaviour::IsZombieClose() const {
    const Brisklet::Level* level = World::CurrentLevel();
    if (!level) return false;
    const Engine::Vec3 position = m_Hostage->GetTransform().Position();
    // Squared distances are compared: a radius of 5 gives 25, so a zombie at offset (3, 0, 4) is
    // just close enough.
    const float reach = AlertRadius * AlertRadius;
    return std::ranges::any_of(level->Zombies, [&](const auto& zombie) {
        if (!zombie || !zombie->IsAlive()) return false;
        const Engine::Vec3 offset = zombie->GetTransform().Position() - position;
        return glm::dot(offset, offset) <= reach;
    });
}
