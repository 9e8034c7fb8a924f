/*
 * Ties a component to one slot of a Crowd. Attach takes the slot and Detach gives it back; in
 * between, calls go through m_Crowd with m_Slot, and a slot of -1 means off the mesh. The
 * destination is kept here, apart from the crowd's path, so that Resume can plan to it again after
 * a warp or in another crowd. Each frame SyncParams has to run before the crowd's update and
 * Follow after it.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/Navigation.h"

namespace Engine {

namespace {

// Slower than this (m/s) an agent keeps its facing, so nudges do not spin it.
constexpr float MinFacingSpeed = 0.1f;

// Yaw in degrees turned from `from` towards `to` by at most `maxStep`, the short way round.
float TurnTowards(float from, float to, float maxStep) {
    // The remainder lies within -180 to 180: from 170 to -170 the difference of -340 becomes 20,
    // so a maxStep of 5 gives 175.
    const float difference = std::remainder(to - from, 360.0f);
    return from + std::clamp(difference, -maxStep, maxStep);
}

float Yaw(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// The authored values an agent can walk with, as its header gives them.
struct AgentRange {
    const char* Field;
    float NavAgent::*Member;
    float Min;
    float Max;
};

constexpr AgentRange AgentRanges[] = {
    {"Speed", &NavAgent::Speed, 0, 50},
    {"Acceleration", &NavAgent::Acceleration, 0, 1000},
    {"AngularSpeed", &NavAgent::AngularSpeed, 0, 36000},
    {"StoppingDistance", &NavAgent::StoppingDistance, 0, 100},
    {"Radius", &NavAgent::Radius, 0, 5},
    {"Height", &NavAgent::Height, 0, 20},
};

}  // namespace

void NavAgent::Describe(ComponentType<NavAgent>& type) {
    type.Field("Speed", &NavAgent::Speed)
        .Field("Acceleration", &NavAgent::Acceleration)
        .Field("AngularSpeed", &NavAgent::AngularSpeed)
        .Field("StoppingDistance", &NavAgent::StoppingDistance)
        .Field("Radius", &NavAgent::Radius)
        .Field("Height", &NavAgent::Height);
}

void NavAgent::OnCreate() {
    const NavAgent defaults;
    for (const AgentRange& range : AgentRanges) {
        float& value = this->*range.Member;
        // Both bounds are allowed: a Speed of 50 stays, 60 becomes the default 3.5.
        if (value >= range.Min && value <= range.Max) continue;  // NaN is outside too
        Log::Error("{}: NavAgent {} is {}, outside {} to {}; using {}", GetObject().Path(),
                   range.Field, value, range.Min, range.Max, defaults.*range.Member);
        value = defaults.*range.Member;
    }
}

void NavAgent::OnEnable() {
    Navigation::Of(GetApp()).Register(*this);
}

void NavAgent::OnDisable() {
    Navigation::Of(GetApp()).Unregister(*this);
    // Otherwise the Resume in a later Attach would walk on to the old destination.
    m_HasDestination = false;
}

bool NavAgent::SetDestination(Vec3 target) {
    if (!IsOnNavMesh() || !m_Crowd->SetPath(m_Slot, m_Crowd->CalculatePath(m_Slot, target)))
        return false;
    m_HasDestination = true;
    // Keeps the requested target, not the path's end, so planning again may get closer than a
    // partial path did.
    m_Destination = target;
    return true;
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& out) const {
    out = IsOnNavMesh() ? m_Crowd->CalculatePath(m_Slot, target) : NavPath();
    return out.Status() == NavPathStatus::Complete;
}

bool NavAgent::SetPath(const NavPath& path) {
    if (!IsOnNavMesh() || !m_Crowd->SetPath(m_Slot, path)) return false;
    m_HasDestination = true;
    // SetPath refuses a path without corners, so there is a last one.
    m_Destination = path.Corners().back();
    return true;
}

void NavAgent::ResetPath() {
    m_HasDestination = false;
    if (IsOnNavMesh()) m_Crowd->Halt(m_Slot);
}

bool NavAgent::HasPath() const {
    return IsOnNavMesh() && m_Crowd->HasPath(m_Slot);
}

std::vector<Vec3> NavAgent::PathCorners() const {
    return IsOnNavMesh() ? m_Crowd->Corners(m_Slot) : std::vector<Vec3>();
}

float NavAgent::RemainingDistance() const {
    return PolylineLength(PathCorners());
}

Vec3 NavAgent::Velocity() const {
    return IsOnNavMesh() ? m_Crowd->Velocity(m_Slot) : Vec3(0);
}

bool NavAgent::Warp(Vec3 position) {
    if (IsOnNavMesh()) {
        if (!m_Crowd->Warp(m_Slot, position)) return false;
        GetTransform().SetPosition(m_Crowd->Position(m_Slot));
        // The crowd's Warp dropped the path, so it is planned again from the new place.
        Resume();
        return true;
    }
    GetTransform().SetPosition(position);
    // A crowd without a slot is what Attach leaves when Add fails.
    if (m_Crowd) Navigation::Of(GetApp()).Place(*this);
    return IsOnNavMesh();
}

void NavAgent::Attach(Crowd& crowd) {
    m_Crowd = &crowd;
    m_Slot = crowd.Add(GetTransform().Position(), Params());
    if (!IsOnNavMesh()) return;
    // Add may have moved the agent to the nearest mesh point, so the object follows.
    GetTransform().SetPosition(crowd.Position(m_Slot));
    Resume();
}

void NavAgent::Detach() {
    // m_HasDestination stays set, which lets the next Attach resume the walk.
    if (IsOnNavMesh()) m_Crowd->Remove(m_Slot);
    m_Slot = -1;
    m_Crowd = nullptr;
}

void NavAgent::Resume() {
    if (m_HasDestination && !SetDestination(m_Destination)) m_HasDestination = false;
}

CrowdAgentParams NavAgent::Params() const {
    // Fields can change after OnCreate checked them, so negative values are raised to 0 here.
    const auto atLeastZero = [](float value) { return std::max(value, 0.0f); };
    // A top speed of 0 makes a stopped agent brake while its path is kept.
    return {atLeastZero(Radius), Height, m_Stopped ? 0.0f : atLeastZero(Speed),
            atLeastZero(Acceleration)};
}

void NavAgent::SyncParams() const {
    if (IsOnNavMesh()) m_Crowd->SetParams(m_Slot, Params());
}

void NavAgent::Follow(float dt) {
    if (!IsOnNavMesh()) return;
    if (m_HasDestination &&
        m_Crowd->EndWithin(m_Slot, std::max(StoppingDistance, ArrivalTolerance))) {
        m_Crowd->Halt(m_Slot);
        m_HasDestination = false;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(m_Crowd->Position(m_Slot));
    const Vec3 velocity = m_Crowd->Velocity(m_Slot);
    // Only horizontal speed counts; comparing squares (0.01) avoids a root.
    if (velocity.x * velocity.x + velocity.z * velocity.z < MinFacingSpeed * MinFacingSpeed) return;
    // At 360 degrees/s and a dt of 0.02 s the facing turns at most 7.2 degrees.
    const float yaw = TurnTowards(Yaw(transform.Forward()), Yaw(velocity), AngularSpeed * dt);
    transform.SetRotation(glm::angleAxis(glm::radians(yaw), Axis::Up));
}

}  // namespace Engine
