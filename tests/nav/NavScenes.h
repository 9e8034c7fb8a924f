#pragma once
// Little levels for the navigation tests, as raw triangles: a 20 m x 20 m
// ground with its top at y = 0, a wall-like obstacle in its middle, an island
// beyond a gap, and an App frame loop to walk them.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuilder.h"

namespace NavTest {

using Engine::Vec3;

inline constexpr float Frame = 1.0f / 60.0f;

// The obstacle stands on the ground across the x = 0 line: 3 m wide, 6 m deep, 2 m tall.
inline constexpr Vec3 ObstacleMin{-1.5f, 0.0f, -3.0f};
inline constexpr Vec3 ObstacleMax{1.5f, 2.0f, 3.0f};
// The island: 6 m x 6 m, level with the ground, 4 m beyond its +x edge.
inline constexpr Vec3 IslandMin{14.0f, -0.5f, -3.0f};
inline constexpr Vec3 IslandMax{20.0f, 0.0f, 3.0f};
inline constexpr float GroundHalfSize = 10.0f;

inline bool InFootprint(Vec3 p, Vec3 min, Vec3 max) {
    return p.x > min.x && p.x < max.x && p.z > min.z && p.z < max.z;
}

// Two triangles, each turned so that its front (clockwise) side faces `outward`.
inline void AddQuad(Engine::NavGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    const auto base = static_cast<uint32_t>(g.Vertices.size());
    g.Vertices.insert(g.Vertices.end(), {a, b, c, d});
    const bool keep = glm::dot(glm::cross(b - a, c - a), outward) > 0;
    const uint32_t i1 = keep ? 1 : 3, i3 = keep ? 3 : 1;
    g.Indices.insert(g.Indices.end(), {base, base + i1, base + 2, base, base + 2, base + i3});
}

inline void AddBox(Engine::NavGeometry& g, Vec3 min, Vec3 max) {
    const auto at = [&](int x, int y, int z) {
        return Vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z);
    };
    AddQuad(g, at(0, 1, 0), at(0, 1, 1), at(1, 1, 1), at(1, 1, 0), {0, 1, 0});
    AddQuad(g, at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), {0, -1, 0});
    AddQuad(g, at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0), {0, 0, -1});
    AddQuad(g, at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), {0, 0, 1});
    AddQuad(g, at(0, 0, 0), at(0, 0, 1), at(0, 1, 1), at(0, 1, 0), {-1, 0, 0});
    AddQuad(g, at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1), {1, 0, 0});
}

struct Level {
    bool Obstacle = true;
    bool Island = false;
};

inline Engine::NavGeometry LevelGeometry(Level level) {
    Engine::NavGeometry g;
    AddBox(g, {-GroundHalfSize, -0.5f, -GroundHalfSize}, {GroundHalfSize, 0.0f, GroundHalfSize});
    if (level.Obstacle) AddBox(g, ObstacleMin, ObstacleMax);
    if (level.Island) AddBox(g, IslandMin, IslandMax);
    return g;
}

// A wall standing alone: nothing to walk on.
inline Engine::NavGeometry Wall() {
    Engine::NavGeometry g;
    AddQuad(g, {0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}, {0, 0, -1});
    return g;
}

inline Engine::NavBuildSettings WithCellSize(float size) {
    Engine::NavBuildSettings s;
    s.CellSize = size;
    return s;
}

inline std::shared_ptr<Engine::NavMesh> BuildLevel(Level level) {
    Engine::NavMeshBuilder builder;
    auto mesh = builder.Build(LevelGeometry(level));
    EXPECT_TRUE(mesh) << builder.Error();
    return mesh;
}

// Steps frames until `done` holds, at most `seconds` of game time; whether it did.
inline bool RunUntil(Engine::App& app, float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += Frame) {
        app.Step(Frame);
        if (done()) return true;
    }
    return false;
}

inline void StepFor(Engine::App& app, float seconds) {
    RunUntil(app, seconds, [] { return false; });
}

}  // namespace NavTest
