#pragma once
// How a navigation mesh is voxelised and which agents it is made for. Lengths
// in metres, angles in degrees.
//
// The defaults suit a level of about 60 m x 60 m walked by zombies of human
// size: 300 x 300 cells of 0.2 m, which builds in a few milliseconds and keeps
// the mesh edges within a cell of the geometry.

namespace Engine {

struct NavBuildSettings {
    // How far agents keep from walls and obstacles (>= 0).
    float AgentRadius = 0.5f;
    // Clearance agents need overhead (> 0).
    float AgentHeight = 2.0f;
    // Steepest walkable ground (0..90).
    float MaxSlope = 45.0f;
    // Highest ledge agents step up or down (>= 0).
    float StepHeight = 0.4f;
    // Horizontal cell size (> 0). A third to a half of AgentRadius; smaller is
    // more precise, quadratically slower and bigger.
    float CellSize = 0.2f;
    // Vertical cell size (> 0). About half CellSize; StepHeight and AgentHeight
    // are rounded to it.
    float CellHeight = 0.1f;
};

inline constexpr NavBuildSettings DefaultNavBuildSettings{};

}  // namespace Engine
