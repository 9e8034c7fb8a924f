#include "tools/levelgen/Layout.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Brisklet::LevelGen {

namespace {

// Behind the hostages and still in view at the start aim, so that a zombie
// chasing a fleeing hostage stays in sight.
constexpr Engine::Vec3 StreetEscape{-1.2f, 0, -1.5f};
constexpr Engine::Vec3 AlleyEscape{1.2f, 0, -1.5f};

Placement Block(const std::string& name, Engine::Vec3 position) {
    return {"Prefabs/Blocks/" + name, name, position, 0};
}

// A row of buildings along z on both sides of the middle, at x = +-offset.
void AddSideBuildings(Layout& layout, float offset, std::initializer_list<float> zs) {
    int index = 0;
    for (float z : zs) {
        ++index;
        for (const auto& [side, x] : {std::pair{"Left", -offset}, std::pair{"Right", offset}}) {
            Placement building = Block("Rooftop", {x, 0, z});
            building.Name = "Building" + std::string(side) + std::to_string(index);
            layout.Blocks.push_back(building);
        }
    }
}

// A strip on each side of the middle, between |x| = inner and outer.
std::vector<Area> Sides(float inner, float outer, float minZ, float maxZ, float y) {
    return {{-outer, -inner, minZ, maxZ, y}, {inner, outer, minZ, maxZ, y}};
}

Layout BaseLayout() {
    Layout layout;
    layout.Blocks = {Block("Ground", {0, 0, 0}),
                     Block("FiringPosition", PlayerPosition - Engine::Vec3(0, 6, 0))};
    return layout;
}

// An 8 m road with sidewalks running away from the player, lined with buildings.
Layout StreetLayout() {
    Layout layout = BaseLayout();
    layout.Blocks.push_back(Block("Street", {0, 0, 16}));
    AddSideBuildings(layout, 13, {-2, 10, 22, 34});
    layout.HostageArea = {-3.3f, 3.3f, 0, 6, 0};
    layout.ZombieArea = {-3.3f, 3.3f, 10, 32, 0};
    layout.ObstacleArea = {-2.5f, 2.5f, 8, 22, 0};
    layout.ObstacleKinds = {ObstacleKind::Crate, ObstacleKind::Barrier, ObstacleKind::CarWreck};
    layout.ZombieDestination = {0, 0, -8};
    layout.EscapePoint = StreetEscape;
    layout.Sides = Sides(4.4f, 5.6f, 8, 28, 0);  // the sidewalks
    layout.HasRoad = true;
    return layout;
}

// A square below the player; a 6 m alley between two tall buildings opens onto it.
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
    return layout;
}

// Three buildings in a row whose roofs, level with the player's, make one long
// walkable top; the first starts a metre beyond the firing position. With a
// bridge, the far one stands back by the gap the planks span.
Layout RooftopsLayout(bool bridged) {
    Layout layout = BaseLayout();
    layout.ArmRotation = Brisklet::ArmRotation::Plain;
    const float farShift = bridged ? BridgeGapWidth : 0.0f;
    for (const auto& [name, z] : {std::pair{"RooftopNear", -4.0f}, std::pair{"RooftopMiddle", 8.0f},
                                  std::pair{"RooftopFar", 20.0f + farShift}}) {
        Placement roof = Block("Rooftop", {0, 0, z});
        roof.Name = name;
        layout.Blocks.push_back(roof);
    }
    AddSideBuildings(layout, 14, {2, 14});
    layout.HostageArea = {-4.5f, 4.5f, -6, 3, 6};
    layout.ZombieArea = {-4.5f, 4.5f, 8, 25, 6};
    layout.ObstacleArea = {-3.5f, 3.5f, 6, 20, 6};
    layout.ObstacleKinds = {ObstacleKind::Crate};
    layout.Sides = Sides(4.4f, 5.2f, 2.5f, 26, 6);
    layout.ZombieDestination = {0, 6, -8};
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
    }
    return StreetLayout();
}

}  // namespace Brisklet::LevelGen
