// The places beyond the streets and roofs: an open plaza below a tall tower, a
// building site of concrete decks, and a pier out into the sea.

#include "tools/levelgen/LayoutParts.h"

namespace Brisklet::LevelGen {

// A paved square 9 m below the top of a firing tower, ringed by buildings, with
// a fountain in the middle of the zombies' way, benches and lamps about it and
// room for parked cars along its sides; an evening sky.
Layout PlazaLayout() {
    constexpr float Y = -3;
    Layout layout = BaseLayout(false);
    layout.Blocks = {Block("Ground", {0, Y, 0}),
                     Block("FiringTower", {PlayerPosition.x, Y, PlayerPosition.z})};
    layout.Blocks.push_back(Block("Plaza", {0, Y, 14}));
    layout.Blocks.push_back(Block("Fountain", {0, Y, 21}));
    AddSideBuildings(layout, 19, {2, 14, 26}, Y);
    // Across the far end of the square.
    AddNamed(layout, "Rooftop",
             {{"BuildingFarLeft", {-12, Y, 40}},
              {"BuildingFarMiddle", {0, Y, 40}},
              {"BuildingFarRight", {12, Y, 40}}});
    AddPairs(layout, "Bench", "Bench", 6.5f, {5}, Y);
    AddPairs(layout, "LampPost", "LampPost", 11, {4, 16, 28}, Y);
    layout.HostageArea = {-3.5f, 3.5f, 2, 8, Y};
    layout.ZombieArea = {-8, 8, 15, 31, Y};
    layout.ObstacleArea = {-6, 6, 11, 27, Y};
    layout.ObstacleKinds = {ObstacleKind::Crate, ObstacleKind::Barrier};
    layout.Sides = Sides(8.3f, 10.6f, 10, 30, Y);
    layout.ZombieDestination = {0, Y, -5};
    layout.EscapePoint = Engine::Vec3(-1.2f, Y, 1.5f);
    layout.SceneProps = {PropKind::ParkedCar, PropKind::FuelCar};
    layout.Sky = Look({0.3f, 0.36f, 0.62f}, {0.97f, 0.66f, 0.45f}, {0.9f, 0.68f, 0.52f}, 30, 120);
    return layout;
}

// Three concrete decks 3 m up, the player's building a storey above them: the
// middle and far deck part by a gap a row of planks bridges, a crane stands
// beside them, and loads and pipes hang over the way; a dusty sky. The player
// looks nearly level (`Plain`).
Layout ConstructionLayout() {
    constexpr float Y = 3, MiddleDeckEnd = 18, HalfDeckWidth = 5, HalfBridgeWidth = 3;
    Layout layout = BaseLayout();
    layout.ArmRotation = Brisklet::ArmRotation::Plain;
    AddNamed(layout, "Deck",
             {{"DeckNear", {0, 0, 0}},
              {"DeckMiddle", {0, 0, 12}},
              {"DeckFar", {0, 0, 24 + BridgeGapWidth}}});
    layout.Blocks.push_back(Block("Crane", {10, 0, 16}));
    layout.HostageArea = {-3.5f, 3.5f, -2, 5, Y};
    layout.ZombieArea = {-4, 4, 10, 32, Y};
    layout.ObstacleArea = {-3, 3, 8, 16, Y};
    layout.ObstacleKinds = {ObstacleKind::Crate, ObstacleKind::Barrier};
    layout.Sides = Sides(3.6f, 4.4f, 8, 32, Y);
    layout.ZombieDestination = {0, Y, -5};
    layout.BridgeGap =
        Gap{{-HalfDeckWidth, HalfDeckWidth, MiddleDeckEnd, MiddleDeckEnd + BridgeGapWidth, Y},
            -HalfBridgeWidth,
            HalfBridgeWidth};
    layout.SceneProps = {PropKind::HangingLoad, PropKind::SlungPipes, PropKind::Extinguisher,
                         PropKind::Mannequin, PropKind::PushableProp};
    layout.Sky = Look({0.42f, 0.52f, 0.68f}, {0.86f, 0.8f, 0.68f}, {0.8f, 0.75f, 0.64f}, 25, 100);
    return layout;
}

// A wooden pier from the quay below the player out into the sea, bollards along
// its edges: whatever a blast throws off it the sea swallows. A sea-blue haze.
Layout HarbourLayout() {
    Layout layout = BaseLayout(false);
    layout.Blocks.push_back(Block("Pier", {0, 0, 12}));
    AddPairs(layout, "Bollard", "Bollard", 4.15f, {2, 10, 18, 26}, 0);
    layout.HostageArea = {-3, 3, 0, 6, 0};
    layout.ZombieArea = {-3.4f, 3.4f, 12, 32, 0};
    layout.ObstacleArea = {-2.5f, 2.5f, 8, 24, 0};
    layout.ObstacleKinds = {ObstacleKind::Crate};
    layout.Sides = Sides(2.9f, 3.6f, 8, 32, 0);
    layout.ZombieDestination = {0, 0, -5};
    layout.EscapePoint = Engine::Vec3(1.2f, 0, -1.5f);
    layout.SceneProps = {PropKind::OilDrum};
    layout.HasRoad = true;  // wide enough for a barricade across part of it
    layout.Sky = Look({0.38f, 0.58f, 0.85f}, {0.8f, 0.88f, 0.94f}, {0.74f, 0.84f, 0.9f}, 30, 120);
    return layout;
}

}  // namespace Brisklet::LevelGen
