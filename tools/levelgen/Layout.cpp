#include "tools/levelgen/Layout.h"

#include <string>
#include <utility>

#include "tools/levelgen/LayoutParts.h"

namespace Brisklet::LevelGen {

// Behind the hostages and still in view at the start aim, so that a zombie
// chasing a fleeing hostage stays in sight.
namespace {
constexpr Engine::Vec3 StreetEscape{-1.2f, 0, -1.5f};
constexpr Engine::Vec3 AlleyEscape{1.2f, 0, -1.5f};
}  // namespace

Placement Block(const std::string& name, Engine::Vec3 position, float yaw) {
    return {"Prefabs/Blocks/" + name, name, position, yaw};
}

void AddSideBuildings(Layout& layout, float offset, std::initializer_list<float> zs, float y) {
    AddPairs(layout, "Rooftop", "Building", offset, zs, y);
}

void AddPairs(Layout& layout, const std::string& block, const std::string& name, float offset,
              std::initializer_list<float> zs, float y) {
    int index = 0;
    for (float z : zs) {
        ++index;
        for (const auto& [side, x] : {std::pair{"Left", -offset}, std::pair{"Right", offset}}) {
            Placement placed = Block(block, {x, y, z});
            placed.Name = name + side + std::to_string(index);
            layout.Blocks.push_back(placed);
        }
    }
}

void AddNamed(Layout& layout, const std::string& block,
              std::initializer_list<std::pair<const char*, Engine::Vec3>> placed) {
    for (const auto& [name, position] : placed) {
        Placement copy = Block(block, position);
        copy.Name = name;
        layout.Blocks.push_back(copy);
    }
}

std::vector<Area> Sides(float inner, float outer, float minZ, float maxZ, float y) {
    return {{-outer, -inner, minZ, maxZ, y}, {inner, outer, minZ, maxZ, y}};
}

Layout BaseLayout(bool ground) {
    Layout layout;
    if (ground) layout.Blocks.push_back(Block("Ground", {0, 0, 0}));
    layout.Blocks.push_back(Block("FiringPosition", PlayerPosition - Engine::Vec3(0, 6, 0)));
    return layout;
}

SkyLook Look(Engine::Vec3 zenith, Engine::Vec3 horizon, Engine::Vec3 fog, float fogStart,
             float fogEnd) {
    return {zenith, horizon, fog, fogStart, fogEnd};
}

namespace {

// An 8 m road with sidewalks running away from the player, lined with buildings
// and street lamps; the game's own sky.
Layout StreetLayout() {
    Layout layout = BaseLayout();
    layout.Blocks.push_back(Block("Street", {0, 0, 16}));
    AddSideBuildings(layout, 13, {-2, 10, 22, 34});
    AddPairs(layout, "LampPost", "LampPost", 5.75f, {6, 18, 30}, 0.15f);
    layout.HostageArea = {-3.3f, 3.3f, 0, 6, 0};
    layout.ZombieArea = {-3.3f, 3.3f, 10, 32, 0};
    layout.ObstacleArea = {-2.5f, 2.5f, 8, 22, 0};
    layout.ObstacleKinds = {ObstacleKind::Crate, ObstacleKind::Barrier, ObstacleKind::CarWreck};
    layout.ZombieDestination = {0, 0, -8};
    layout.EscapePoint = StreetEscape;
    layout.Sides = Sides(4.4f, 5.4f, 8, 28, 0);  // the sidewalks, inside the lamps
    layout.HasRoad = true;
    return layout;
}

// A square below the player; a 6 m alley between two tall buildings opens onto
// it, under a smoggy sky.
Layout AlleyLayout() {
    Layout layout = BaseLayout();
    layout.Blocks.push_back(Block("Alley", {0, 0, 16}));
    AddSideBuildings(layout, 13, {-2});
    layout.HostageArea = {-4, 4, 0, 4, 0};
    layout.ZombieArea = {-2, 2, 10, 23, 0};
    layout.ObstacleArea = {-3, 3, 6.5f, 9, 0};
    layout.ObstacleKinds = {ObstacleKind::Crate, ObstacleKind::Barrier};
    layout.Sides = Sides(1.8f, 2.3f, 9, 23, 0);
    layout.ZombieDestination = {0, 0, -8};
    layout.EscapePoint = AlleyEscape;
    layout.Sky = Look({0.32f, 0.4f, 0.55f}, {0.72f, 0.72f, 0.74f}, {0.62f, 0.63f, 0.66f}, 20, 85);
    return layout;
}

// Three buildings in a row whose roofs, level with the player's, make one long
// walkable top with a low wall along each side; the first starts a metre beyond
// the firing position. With a bridge, the far one stands back by the gap the
// planks span.
Layout RooftopsLayout(bool bridged) {
    Layout layout = BaseLayout();
    layout.ArmRotation = Brisklet::ArmRotation::Plain;
    const float farShift = bridged ? BridgeGapWidth : 0.0f;
    AddNamed(layout, "Rooftop",
             {{"RooftopNear", {0, 0, -4}},
              {"RooftopMiddle", {0, 0, 8}},
              {"RooftopFar", {0, 0, 20 + farShift}}});
    AddPairs(layout, "Parapet", "Parapet", 5.85f, {-4.0f, 8.0f, 20.0f + farShift}, 6);
    AddPairs(layout, "Vent", "Vent", 4.9f, {-8.5f}, 6);
    AddSideBuildings(layout, 14, {2, 14});
    layout.HostageArea = {-4.5f, 4.5f, -6, 3, 6};
    layout.ZombieArea = {-4.5f, 4.5f, 8, 25, 6};
    layout.ObstacleArea = {-3.5f, 3.5f, 6, 20, 6};
    layout.ObstacleKinds = {ObstacleKind::Crate};
    layout.Sides = Sides(4.4f, 5.2f, 2.5f, 26, 6);
    layout.ZombieDestination = {0, 6, -8};
    layout.Sky = Look({0.25f, 0.4f, 0.75f}, {0.92f, 0.8f, 0.68f}, {0.86f, 0.78f, 0.7f}, 35, 130);
    if (bridged) {
        constexpr float MiddleRoofEnd = 14, HalfRoofWidth = 6, HalfBridgeWidth = 3;
        layout.BridgeGap =
            Gap{{-HalfRoofWidth, HalfRoofWidth, MiddleRoofEnd, MiddleRoofEnd + BridgeGapWidth, 6},
                -HalfBridgeWidth,
                HalfBridgeWidth};
    }
    return layout;
}

}  // namespace

Layout MakeLayout(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::Street:
            return StreetLayout();
        case LayoutKind::Alley:
            return AlleyLayout();
        case LayoutKind::Rooftops:
            return RooftopsLayout(false);
        case LayoutKind::BridgedRooftops:
            return RooftopsLayout(true);
        case LayoutKind::Plaza:
            return PlazaLayout();
        case LayoutKind::Construction:
            return ConstructionLayout();
        case LayoutKind::Harbour:
            return HarbourLayout();
    }
    return StreetLayout();
}

}  // namespace Brisklet::LevelGen
