#include "tools/levelgen/PropPlacer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace Brisklet::LevelGen {

namespace {

constexpr const char* PropFolder = "Prefabs/Props/";

// A barrel's blast reaches 2 m: hostages stay well outside it, and so does the
// player's roof. Oil burns whoever walks through it, so hostages keep clear of
// the stain too.
constexpr PropRule Rules[] = {
    {PropKind::Barrel, "Barrel", 3, 0.45f, 5.0f, 8.0f},
    {PropKind::MoneyBubble, "MoneyBubble", 5, 0.5f, 2.0f, 6.0f},
    {PropKind::Crate, "Crate", 7, 0.71f, 2.0f, 4.0f},
    {PropKind::OilStain, "OilStain", 9, 1.42f, 3.5f, 6.0f},
    {PropKind::PushableProp, "PushableProp", 11, 0.45f, 2.0f, 4.0f},
    {PropKind::Barricade, "Barricade", 13, 1.87f, 3.0f, 4.0f},
    {PropKind::Plank, "Plank", BridgedDecksFromLevel, 0.0f, 3.0f, 4.0f},
    // The fuel car's tank blasts 3 m round.
    {PropKind::ParkedCar, "ParkedCar", 4, 2.2f, 3.0f, 6.0f},
    {PropKind::FuelCar, "FuelCar", 6, 2.2f, 5.5f, 9.0f},
    {PropKind::HangingLoad, "HangingLoad", 9, 1.0f, 3.0f, 4.0f},
    {PropKind::SlungPipes, "SlungPipes", 12, 1.5f, 3.0f, 4.0f},
    {PropKind::Extinguisher, "Extinguisher", 9, 0.2f, 2.0f, 4.0f},
    {PropKind::Mannequin, "Mannequin", 10, 0.3f, 2.0f, 4.0f},
    {PropKind::OilDrum, "OilDrum", 6, 0.4f, 2.0f, 4.0f},
};

// How often a kind is drawn once introduced; planks come with a bridge only.
struct Draw {
    PropKind Kind;
    float Weight;
    int MostPerLevel;
};

constexpr Draw Draws[] = {
    {PropKind::Barrel, 3, MostProps},  {PropKind::MoneyBubble, 1.5f, 2},
    {PropKind::Crate, 2, MostProps},   {PropKind::OilStain, 2, 2},
    {PropKind::PushableProp, 1.5f, 3}, {PropKind::Barricade, 2, 1},
    {PropKind::ParkedCar, 2, 2},       {PropKind::FuelCar, 1.5f, 1},
    {PropKind::HangingLoad, 2.5f, 2},  {PropKind::SlungPipes, 1.5f, 1},
    {PropKind::Extinguisher, 1, 2},    {PropKind::Mannequin, 1, 2},
    {PropKind::OilDrum, 1.5f, 2},
};

// The kinds only the places that hold them have.
constexpr PropKind SceneOnly[] = {
    PropKind::ParkedCar,    PropKind::FuelCar,   PropKind::HangingLoad, PropKind::SlungPipes,
    PropKind::Extinguisher, PropKind::Mannequin, PropKind::OilDrum};

// Room a prop keeps to the obstacles and characters around it, beyond its
// footprint. Barrels, by the sides and off every walker's way (below), need
// little more.
constexpr float BarrelMargin = 0.2f;
// A barrel keeps this far from the straight way of each zombie to its hostage:
// the walker's half width and swinging arms and the barrel's own half width.
constexpr float WalkClearance = 1.3f;
// Its blast (2 m) still reaches over a walk by half a walker's width.
constexpr float BlastOverWalk = 1.7f;
// Nor does it stand this near the middle of an obstacle or another prop (a car
// wreck's half length and room for a walker to pass it).
constexpr float PassageDistance = 4.5f;
// Zombies this close to each other are a group worth a barrel.
constexpr float GroupRadius = 3.0f;
// Crates and pushable props stand by the sides, out of the way: little room to spare.
constexpr float SideMargin = 0.3f;
// Oil is walked over: it only keeps its middle off the characters' feet.
constexpr float StainMargin = -0.5f;
// A barricade closes part of the road; the walkers go round its open end.
constexpr float BarricadeMargin = 0.4f;
constexpr int AttemptsPerProp = 3;
// A money bubble floats 1.5 m above its origin, which stands this high over the
// ground so that the bubble clears the walkers' heads and the navigation mesh
// stays whole below it; the line of fire to it passes no nearer than this to a
// hostage's body.
constexpr float BubbleLift = 1.1f;
constexpr float BubbleCentre = 1.5f;
constexpr float LineOfFireClearance = 1.2f;
// Nor does a prop in the air stand in the line of fire to another, either way round.
constexpr float AirSpacing = 1.2f;
constexpr Engine::Vec3 PlayerAim = PlayerPosition + Engine::Vec3(0, 1.5f, 0);
constexpr float HostageBodyHeight = 1.0f;
// The bottoms of the hanging props clear a walker's head and the navigation's
// agent height (2 m) by a metre: a load's 0.4 m below its origin, the pipes' 0.35 m.
constexpr float HangingLoadLift = 3.4f;
constexpr float SlungPipesLift = 3.35f;
// The planks of a bridge lie side by side across the gap.
constexpr float PlankWidth = 1.0f;

int PropCount(int number, Engine::Random& random) {
    if (number < PropsFromLevel) return 0;
    if (number < SeveralPropsFromLevel) return 1;
    return std::min(MostProps, 1 + number / 10 + random.Range(0, 3));
}

bool Suits(PropKind kind, const Layout& layout) {
    if (kind == PropKind::Barricade) return layout.HasRoad;
    return std::ranges::find(SceneOnly, kind) == std::end(SceneOnly) ||
           std::ranges::find(layout.SceneProps, kind) != layout.SceneProps.end();
}

Engine::Vec3 Flat(Engine::Vec3 v) {
    return {v.x, 0, v.z};
}

// Everything one level's props are placed around.
class Dresser {
public:
    Dresser(const Layout& layout, FreeGround& ground, Engine::Random& random, LevelPlan& plan)
        : m_Layout(layout), m_Ground(ground), m_Random(random), m_Plan(plan) {}

    void Dress() {
        const int count = PropCount(m_Plan.Number, m_Random);
        for (int i = 0; i < count; ++i) {
            const auto introduced = i == 0 ? Introduced() : std::nullopt;
            if (introduced && Place(*introduced)) continue;
            // A kind that finds no room gives its turn to another draw.
            for (int attempt = 0; attempt < AttemptsPerProp; ++attempt)
                if (Place(DrawKind())) break;
        }
        if (m_Layout.BridgeGap) PlaceBridge(*m_Layout.BridgeGap);
    }

private:
    // The kind this level brings for the first time, when it suits the place.
    std::optional<PropKind> Introduced() const {
        for (const Draw& draw : Draws)
            if (RuleOf(draw.Kind).FromLevel == m_Plan.Number && Suits(draw.Kind, m_Layout))
                return draw.Kind;
        return std::nullopt;
    }

    bool CanDraw(const Draw& draw) const {
        return RuleOf(draw.Kind).FromLevel <= m_Plan.Number && Suits(draw.Kind, m_Layout) &&
               m_Placed[static_cast<int>(draw.Kind)] < draw.MostPerLevel;
    }

    PropKind DrawKind() {
        float total = 0;
        for (const Draw& draw : Draws)
            if (CanDraw(draw)) total += draw.Weight;
        float value = m_Random.Range(0.0f, total);
        for (const Draw& draw : Draws) {
            if (!CanDraw(draw)) continue;
            if (value <= draw.Weight) return draw.Kind;
            value -= draw.Weight;
        }
        return PropKind::Barrel;
    }

    // Whether the prop found room.
    bool Place(PropKind kind) {
        switch (kind) {
            case PropKind::Barrel:
                return PlaceBarrel();
            case PropKind::Crate:
            case PropKind::PushableProp:
                return Add(kind, Take(kind, SideOfTheWay(), SideMargin), Yaw(45, 45));
            case PropKind::OilStain:
                return Add(kind, Take(kind, AcrossThePath(), StainMargin), Yaw(90, 90));
            case PropKind::MoneyBubble:
                return PlaceBubble();
            case PropKind::Barricade:
                return Add(kind, Take(kind, PartOfTheRoad(), BarricadeMargin), Yaw(0, 10));
            case PropKind::Plank:
                break;  // only with a bridge
            case PropKind::ParkedCar:
            case PropKind::FuelCar:
                return Add(kind, TakeBeside(kind),
                           Yaw(0, 10) + (m_Random.Value() < 0.5f ? 180 : 0));
            case PropKind::HangingLoad:
            case PropKind::SlungPipes:
                return PlaceOverhead(kind);
            case PropKind::Extinguisher:
            case PropKind::Mannequin:
            case PropKind::OilDrum:
                return Add(kind, Take(kind, SideOfTheWay(), SideMargin), Yaw(0, 180));
        }
        return false;
    }

    // By a side of the way, off every walker's way (a car a zombie walks into
    // kills it unshot), and where a shot shoves it across one.
    std::optional<Engine::Vec3> TakeBeside(PropKind kind) {
        return Take(kind, SideOfTheWay(), SideMargin,
                    [this](Engine::Vec3 spot) { return OffTheWalks(spot); });
    }

    // Hanging over a zombie's straight way to its hostage, high enough for the
    // walkers to pass below and the navigation to stay whole, so that a shot
    // drops it on whoever walks there; no hostage in the line of fire to it.
    bool PlaceOverhead(PropKind kind) {
        constexpr float OverTheWay = 0.6f;
        const float lift = kind == PropKind::HangingLoad ? HangingLoadLift : SlungPipesLift;
        const auto spot = Take(kind, Way(), 0, [&](Engine::Vec3 ground) {
            return NearestWalk(ground) < OverTheWay &&
                   InClearSight(ground + Engine::Vec3(0, lift, 0));
        });
        if (!spot) return false;
        // Turned across the way, so that it falls on the whole width of a walk.
        return Add(kind, *spot + Engine::Vec3(0, lift, 0), Yaw(0, 20));
    }

    // Between the hostages and the far end of the zombies' ground.
    Area Way() const {
        const Area& zombies = m_Layout.ZombieArea;
        return {zombies.MinX, zombies.MaxX, m_Layout.HostageArea.MaxZ + 1, zombies.MaxZ, zombies.Y};
    }

    const Area& HostageArea() const { return m_Layout.HostageArea; }

    Area SideOfTheWay() {
        const auto& sides = m_Layout.Sides;
        return sides[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(sides.size())))];
    }

    // The middle of the way, in front of the zombies' nearest half and of the
    // farthest zombie.
    Area AcrossThePath() const {
        const Area& zombies = m_Layout.ZombieArea;
        Area way = Way();
        way.MinX += 1;
        way.MaxX -= 1;
        way.MaxZ = (zombies.MinZ + zombies.MaxZ) / 2;
        float farthest = way.MinZ;
        for (const Placement& zombie : m_Plan.Zombies)
            farthest = std::max(farthest, zombie.Position.z);
        way.MaxZ = std::min(way.MaxZ, farthest);
        return way;
    }

    // One side of the road, leaving the other side open for the walkers.
    Area PartOfTheRoad() {
        constexpr float NearMiddle = 0.8f, FarFromMiddle = 2.5f;
        const float side = m_Random.Value() < 0.5f ? -1.0f : 1.0f;
        Area way = Way();
        way.MinX = side < 0 ? -FarFromMiddle : NearMiddle;
        way.MaxX = side < 0 ? -NearMiddle : FarFromMiddle;
        // Across the zombies' route to the hostages: between the two.
        constexpr float BeforeTheZombies = 1.5f, BeyondTheHostages = 2.5f;
        for (const Placement& zombie : m_Plan.Zombies)
            way.MaxZ = std::min(way.MaxZ, zombie.Position.z - BeforeTheZombies);
        way.MinZ = HostageArea().MinZ;
        for (const Placement& hostage : m_Plan.Hostages)
            way.MinZ = std::max(way.MinZ, hostage.Position.z + BeyondTheHostages);
        return way;
    }

    // At the side of the way beside a group of zombies, a little ahead of it, so
    // that one shot catches the group as it passes; never in the walkers' way,
    // or the first to brush it would set it off unshot.
    bool PlaceBarrel() {
        const std::vector<Engine::Vec3> leaders = GroupLeaders();
        // Each barrel goes to the next group that has a side within reach, whether
        // the one before found room or not.
        for (std::size_t tried = 0; tried < leaders.size(); ++tried) {
            const Engine::Vec3 leader = leaders[m_BarrelsTried++ % leaders.size()];
            for (const Area& side : m_Layout.Sides) {
                constexpr float Beside = 2.5f, Ahead = 3.0f, Behind = 1.0f;
                const Area near{std::max(side.MinX, leader.x - Beside),
                                std::min(side.MaxX, leader.x + Beside),
                                std::max(side.MinZ, leader.z - Ahead),
                                std::min(side.MaxZ, leader.z + Behind), side.Y};
                if (near.MinX > near.MaxX || near.MinZ > near.MaxZ) continue;
                const auto spot =
                    Take(PropKind::Barrel, near, BarrelMargin, [this](Engine::Vec3 spot) {
                        return OffTheWalks(spot) && NearestWalk(spot) < BlastOverWalk;
                    });
                // A side with no room gives the barrel to the next side or group.
                if (spot) return Add(PropKind::Barrel, spot, Yaw(0, 180));
            }
        }
        return false;
    }

    // Whether a spot keeps WalkClearance from the straight way of every zombie to
    // its nearest hostage, and stays out of the passages beside the obstacles and
    // other props, where the walkers' detours run.
    bool OffTheWalks(Engine::Vec3 spot) const {
        const auto inPassage = [&](const Placement& other) {
            return PropKindOf(other.Template) != PropKind::Barrel &&
                   glm::distance(Flat(spot), Flat(other.Position)) < PassageDistance;
        };
        if (std::ranges::any_of(m_Plan.Obstacles, inPassage) ||
            std::ranges::any_of(m_Plan.Props, inPassage))
            return false;
        return NearestWalk(spot) >= WalkClearance;
    }

    // How near the spot comes to the straight way of any zombie to its nearest hostage.
    float NearestWalk(Engine::Vec3 spot) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Placement& zombie : m_Plan.Zombies) {
            const Placement* target = nullptr;
            for (const Placement& hostage : m_Plan.Hostages)
                if (!target || glm::distance(zombie.Position, hostage.Position) <
                                   glm::distance(zombie.Position, target->Position))
                    target = &hostage;
            if (target)
                nearest =
                    std::min(nearest, Engine::DistanceToSegment(Flat(spot), Flat(zombie.Position),
                                                                Flat(target->Position)));
        }
        return nearest;
    }

    // Zombies by how many others stand within GroupRadius of them, most first.
    std::vector<Engine::Vec3> GroupLeaders() const {
        std::vector<std::pair<int, Engine::Vec3>> counted;
        for (const Placement& zombie : m_Plan.Zombies) {
            const auto near = std::ranges::count_if(m_Plan.Zombies, [&](const Placement& other) {
                return glm::distance(zombie.Position, other.Position) < GroupRadius;
            });
            counted.emplace_back(static_cast<int>(near), zombie.Position);
        }
        std::ranges::stable_sort(counted,
                                 [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Engine::Vec3> leaders;
        for (const auto& [count, position] : counted) leaders.push_back(position);
        return leaders;
    }

    // Over the way, where a shot at it passes no hostage.
    bool PlaceBubble() {
        const auto spot = Take(PropKind::MoneyBubble, Way(), 0, [this](Engine::Vec3 ground) {
            return InClearSight(ground + Engine::Vec3(0, BubbleLift + BubbleCentre, 0));
        });
        if (!spot) return false;
        return Add(PropKind::MoneyBubble, *spot + Engine::Vec3(0, BubbleLift, 0), 0);
    }

    // Whether the line of fire to a prop in the air at `centre` passes clear of
    // every hostage, and neither it nor the line to another prop in the air
    // passes through the other.
    bool InClearSight(Engine::Vec3 centre) const {
        const auto inTheWay = [&](Engine::Vec3 point, float clearance) {
            return Engine::DistanceToSegment(point, PlayerAim, centre) < clearance ||
                   Engine::DistanceToSegment(centre, PlayerAim, point) < clearance;
        };
        return std::ranges::none_of(
                   m_Plan.Hostages,
                   [&](const Placement& hostage) {
                       return inTheWay(hostage.Position + Engine::Vec3(0, HostageBodyHeight, 0),
                                       LineOfFireClearance);
                   }) &&
               std::ranges::none_of(m_Plan.Props, [&](const Placement& other) {
                   const auto centreOf = AirCentre(other);
                   return centreOf && inTheWay(*centreOf, AirSpacing);
               });
    }

    // The middle of a prop that hangs or floats over the way; none for the others.
    static std::optional<Engine::Vec3> AirCentre(const Placement& prop) {
        switch (PropKindOf(prop.Template).value_or(PropKind::Barrel)) {
            case PropKind::MoneyBubble:
                return prop.Position + Engine::Vec3(0, BubbleCentre, 0);
            case PropKind::HangingLoad:
            case PropKind::SlungPipes:
                return prop.Position;
            default:
                return std::nullopt;
        }
    }

    void PlaceBridge(const Gap& gap) {
        const float z = (gap.Span.MinZ + gap.Span.MaxZ) / 2;
        const int count =
            static_cast<int>(std::floor((gap.BridgeMaxX - gap.BridgeMinX) / PlankWidth));
        for (int i = 0; i < count; ++i) {
            Add(PropKind::Plank,
                Engine::Vec3(gap.BridgeMinX + PlankWidth * (static_cast<float>(i) + 0.5f),
                             gap.Span.Y, z),
                0);
        }
    }

    std::optional<Engine::Vec3> Take(PropKind kind, const Area& area, float margin,
                                     const std::function<bool(Engine::Vec3)>& accept = {}) {
        const PropRule& rule = RuleOf(kind);
        return m_Ground.Take(
            area, rule.Radius + margin, {rule.PlayerDistance}, m_Random, [&](Engine::Vec3 spot) {
                return AwayFromHostages(spot, rule.HostageDistance) && (!accept || accept(spot));
            });
    }

    bool AwayFromHostages(Engine::Vec3 spot, float distance) const {
        return std::ranges::none_of(m_Plan.Hostages, [&](const Placement& hostage) {
            return glm::distance(spot, hostage.Position) < distance;
        });
    }

    float Yaw(float around, float spread) {
        return std::round(around + m_Random.Range(-spread, spread));
    }

    bool Add(PropKind kind, std::optional<Engine::Vec3> spot, float yaw) {
        if (!spot) return false;
        const PropRule& rule = RuleOf(kind);
        const int index = ++m_Placed[static_cast<int>(kind)];
        m_Plan.Props.push_back(
            {std::string(PropFolder) + rule.Name, rule.Name + std::to_string(index), *spot, yaw});
        return true;
    }

    const Layout& m_Layout;
    FreeGround& m_Ground;
    Engine::Random& m_Random;
    LevelPlan& m_Plan;
    int m_Placed[std::size(Rules)] = {};
    std::size_t m_BarrelsTried = 0;
};

}  // namespace

std::span<const PropRule> PropRules() {
    return Rules;
}

const PropRule& RuleOf(PropKind kind) {
    return *std::ranges::find(Rules, kind, &PropRule::Kind);
}

std::optional<PropKind> PropKindOf(const std::string& templatePath) {
    for (const PropRule& rule : Rules)
        if (templatePath == std::string(PropFolder) + rule.Name) return rule.Kind;
    return std::nullopt;
}

void PlaceProps(const Layout& layout, FreeGround& ground, Engine::Random& random, LevelPlan& plan) {
    Dresser(layout, ground, random, plan).Dress();
}

}  // namespace Brisklet::LevelGen
