// The props the level generator places: none where they could hurt a hostage or
// crowd the player, each where its kind makes the level fun, more of them and
// of more kinds as the levels go on.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/LevelNaming.h"
#include "tools/levelgen/FreeGround.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelFiles.h"
#include "tools/levelgen/PropPlacer.h"

using namespace Brisklet::LevelGen;

namespace {

// The tests design this many levels from one seed, so a failure names a level that can be designed
// again just the same.
constexpr int LevelCount = 60;
constexpr uint64_t ShippedSeed = 1;

// Designed once, on first use, and shared by the tests, which read it through a const reference.
// Level n stands at index n - 1.
const std::vector<LevelPlan>& Plans() {
    static const std::vector<LevelPlan> plans = [] {
        std::vector<LevelPlan> designed;
        for (int number = 1; number <= LevelCount; ++number)
            designed.push_back(DesignLevel(number, ShippedSeed));
        return designed;
    }();
    return plans;
}

// Maps a placement's template to its kind. An unknown template fails the test but still returns a
// kind, so the loops over the props go on and report the rest.
PropKind KindOf(const Placement& prop) {
    const auto kind = PropKindOf(prop.Template);
    EXPECT_TRUE(kind.has_value()) << prop.Template;
    return kind.value_or(PropKind::Barrel);
}

int CountOf(const LevelPlan& plan, PropKind kind) {
    return static_cast<int>(std::ranges::count_if(
        plan.Props, [kind](const Placement& prop) { return KindOf(prop) == kind; }));
}

// Planks come with the layout's bridge, not with the level's count.
int DrawnProps(const LevelPlan& plan) {
    return static_cast<int>(plan.Props.size()) - CountOf(plan, PropKind::Plank);
}

// With nothing to measure against the result is 1e9. A check for a least distance then passes, as
// it should with no hostages, while a check for nearness fails.
float Nearest(Engine::Vec3 at, const std::vector<Placement>& others) {
    float nearest = 1e9f;
    for (const Placement& other : others)
        nearest = std::min(nearest, glm::distance(at, other.Position));
    return nearest;
}

std::string Where(const LevelPlan& plan, const Placement& prop) {
    return "level " + std::to_string(plan.Number) + " " + prop.Name;
}

// How near a prop may come to a hostage and to the player. A barrel's blast
// reaches 2 m and throws limbs beyond; burning oil sets whoever steps in alight.
struct SafeDistance {
    PropKind Kind;
    float FromHostage;
    float FromPlayer;
};

// Least distances in metres, from origin to origin and with height included. Each row is checked
// by the test below, which also needs at least one placed prop of that kind, so a new row calls
// for a kind that the set of levels really uses.
constexpr SafeDistance SafeDistances[] = {
    {PropKind::Barrel, 4.5f, 7},       {PropKind::OilStain, 3, 6},
    {PropKind::MoneyBubble, 1.5f, 5},  {PropKind::Crate, 1.5f, 3},
    {PropKind::PushableProp, 1.5f, 3}, {PropKind::Barricade, 2.5f, 3},
    {PropKind::Plank, 2.5f, 3},        {PropKind::ParkedCar, 2.5f, 5},
    {PropKind::FuelCar, 5, 8},         {PropKind::HangingLoad, 2.5f, 3},
    {PropKind::SlungPipes, 2.5f, 3},   {PropKind::Extinguisher, 1.5f, 3},
    {PropKind::Mannequin, 1.5f, 3},    {PropKind::OilDrum, 1.5f, 3},
};

TEST(PropPlacer, KeepsEveryPropItsSafeDistanceFromTheHostagesAndThePlayer) {
    for (const SafeDistance& safe : SafeDistances) {
        int placed = 0;
        for (const LevelPlan& plan : Plans())
            for (const Placement& prop : plan.Props) {
                if (KindOf(prop) != safe.Kind) continue;
                ++placed;
                EXPECT_GE(Nearest(prop.Position, plan.Hostages), safe.FromHostage)
                    << Where(plan, prop);
                EXPECT_GE(glm::distance(prop.Position, PlayerPosition), safe.FromPlayer)
                    << Where(plan, prop);
            }
        // Without this, a kind that is never placed would pass with nothing checked.
        EXPECT_GT(placed, 0) << RuleOf(safe.Kind).Name;
    }
}

TEST(PropPlacer, PutsEachKindWhereItServes) {
    int barrels = 0;
    for (const LevelPlan& plan : Plans()) {
        // The greatest z among the hostages and among the zombies. The way runs along z with the
        // hostages on the near side, so "between" means above the first value and below the
        // second.
        float hostagesEnd = -1e9f, zombiesEnd = -1e9f;
        for (const Placement& hostage : plan.Hostages)
            hostagesEnd = std::max(hostagesEnd, hostage.Position.z);
        for (const Placement& zombie : plan.Zombies)
            zombiesEnd = std::max(zombiesEnd, zombie.Position.z);
        for (const Placement& prop : plan.Props) {
            // Adds the level and the prop to any failure in this pass of the loop, which is why
            // the checks below carry no message of their own.
            SCOPED_TRACE(Where(plan, prop));
            switch (KindOf(prop)) {
                case PropKind::Barrel:
                    // Beside a zombie, so that its blast catches some.
                    EXPECT_LT(Nearest(prop.Position, plan.Zombies), 4.0f);
                    ++barrels;
                    break;
                case PropKind::OilStain:
                    // Between the hostages and the zombies, on the zombies' way.
                    EXPECT_GT(prop.Position.z, hostagesEnd);
                    // Compared with the farthest zombie, so an oil stain may lie among the
                    // zombies. The barricade further down must stand before each of them.
                    EXPECT_LT(prop.Position.z, zombiesEnd);
                    break;
                case PropKind::MoneyBubble:
                    // Lifted, so that the bubble 1.5 m above the origin clears the
                    // walkers' heads.
                    EXPECT_GE(prop.Position.y - plan.Zombies.front().Position.y, 1.0f);
                    break;
                case PropKind::Barricade:
                    // Only across part of a road or the pier, whose middle stays open on
                    // one side, between the hostages and the zombies.
                    EXPECT_LT(std::abs(prop.Position.x), 2.6f);
                    EXPECT_GT(std::abs(prop.Position.x), 0.7f);
                    EXPECT_TRUE(std::ranges::any_of(plan.Blocks, [](const Placement& block) {
                        return block.Template == "Prefabs/Blocks/Street" ||
                               block.Template == "Prefabs/Blocks/Pier";
                    }));
                    EXPECT_GT(prop.Position.z, hostagesEnd);
                    for (const Placement& zombie : plan.Zombies)
                        EXPECT_LT(prop.Position.z, zombie.Position.z);
                    break;
                case PropKind::Crate:
                case PropKind::PushableProp:
                    // Along the sides, out of the middle of the way.
                    EXPECT_GT(std::abs(prop.Position.x), 1.7f);
                    break;
                case PropKind::Plank:
                    // Planks follow the gap in the layout and have a test of their own below.
                    break;
                case PropKind::ParkedCar:
                case PropKind::FuelCar:
                    // By the sides of the plaza, out of the walkers' way.
                    EXPECT_GT(std::abs(prop.Position.x), 8.0f);
                    break;
                case PropKind::HangingLoad:
                case PropKind::SlungPipes:
                    // Over the walkers' heads, and over the zombies' half of the way.
                    EXPECT_GE(prop.Position.y - plan.Zombies.front().Position.y, 3.0f);
                    EXPECT_GT(prop.Position.z, hostagesEnd);
                    break;
                case PropKind::Extinguisher:
                case PropKind::Mannequin:
                case PropKind::OilDrum:
                    EXPECT_GT(std::abs(prop.Position.x), 2.8f);
                    break;
            }
        }
    }
    // Over 60 levels this asks for more than 30 barrels in total, not for one in a given level.
    EXPECT_GT(barrels, LevelCount / 2);
}

// Where a level's money bubble is shot from, and where the bubble floats above
// the origin of its prefab.
constexpr Engine::Vec3 Aim = PlayerPosition + Engine::Vec3(0, 1.5f, 0);
constexpr Engine::Vec3 BubbleAbove{0, 1.5f, 0};

float DistanceToSegment(Engine::Vec3 point, Engine::Vec3 from, Engine::Vec3 to) {
    const Engine::Vec3 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, from + t * along);
}

// Takes the line from the aim point to the bubble itself, not to the prefab's origin, and keeps it
// more than 1 m from a point 1 m above each hostage's feet position.
TEST(PropPlacer, LeavesNoHostageInTheLineOfFireToAMoneyBubble) {
    int bubbles = 0;
    for (const LevelPlan& plan : Plans())
        for (const Placement& prop : plan.Props) {
            if (KindOf(prop) != PropKind::MoneyBubble) continue;
            ++bubbles;
            for (const Placement& hostage : plan.Hostages)
                EXPECT_GT(DistanceToSegment(hostage.Position + Engine::Vec3(0, 1, 0), Aim,
                                            prop.Position + BubbleAbove),
                          1.0f)
                    << Where(plan, prop) << " behind " << hostage.Name;
        }
    EXPECT_GT(bubbles, 0);
}

// The gap between a row's middle and far block (roofs or decks, 12 m long), when
// the far one stands back from the middle one.
std::optional<std::pair<float, float>> GapOf(const LevelPlan& plan) {
    // Positions are the centres of the blocks, so half a length leads to the edge. A middle block
    // at z = 8 ends at 14 and a far one at 21.6 begins at 15.6, which leaves a gap of 1.6 m.
    constexpr float HalfLength = 6;
    const Placement* middle = nullptr;
    const Placement* far = nullptr;
    for (const Placement& block : plan.Blocks) {
        if (block.Name == "RooftopMiddle" || block.Name == "DeckMiddle") middle = &block;
        if (block.Name == "RooftopFar" || block.Name == "DeckFar") far = &block;
    }
    // Layouts without such a row have neither block and so no gap.
    if (!middle || !far) return std::nullopt;
    const float from = middle->Position.z + HalfLength, to = far->Position.z - HalfLength;
    // Blocks that touch can differ by a rounding error, and blocks that overlap give a negative
    // value; neither is a gap.
    if (to - from < 0.01f) return std::nullopt;
    return std::pair{from, to};
}

TEST(PropPlacer, BridgesEveryGapWithPlanksShorterThanIt) {
    int bridged = 0;
    for (const LevelPlan& plan : Plans()) {
        const auto gap = GapOf(plan);
        // Checked both ways: a gap without planks fails, and so do planks without a gap.
        EXPECT_EQ(gap.has_value(), CountOf(plan, PropKind::Plank) > 0) << "level " << plan.Number;
        if (!gap) continue;
        ++bridged;
        EXPECT_GE(plan.Number, BridgedDecksFromLevel);
        // A dropped plank falls through, and takes whoever stands on it.
        EXPECT_GT(gap->second - gap->first, PlankLength) << "level " << plan.Number;
        // Planks must lie in the gap and everything else outside it. The 0.5 m margin widens the
        // zone on both sides, so a gap from 14 to 15.6 is kept clear from 13.5 to 16.1.
        for (const auto* group : {&plan.Zombies, &plan.Hostages, &plan.Obstacles, &plan.Props})
            for (const Placement& placed : *group) {
                const bool inGap =
                    placed.Position.z > gap->first - 0.5f && placed.Position.z < gap->second + 0.5f;
                // Asks PropKindOf directly, because the groups also hold zombies, hostages and
                // obstacles. Those have templates that are no props, and KindOf would report each
                // as a failure.
                if (PropKindOf(placed.Template) == PropKind::Plank) {
                    EXPECT_TRUE(inGap) << "level " << plan.Number << " " << placed.Name;
                } else {
                    EXPECT_FALSE(inGap) << "level " << plan.Number << " " << placed.Name;
                }
            }
    }
    EXPECT_GT(bridged, 0);
}

TEST(PropPlacer, BringsMorePropsOfMoreKindsAsTheLevelsGoOn) {
    const std::vector<LevelPlan>& plans = Plans();
    for (const LevelPlan& plan : plans) {
        // Three stages: no props at all, then at most one, then several. The limits come from the
        // generator's own constants, so moving a stage there moves it here as well.
        if (plan.Number < PropsFromLevel) {
            EXPECT_TRUE(plan.Props.empty()) << plan.Number;
        }
        if (plan.Number < SeveralPropsFromLevel) {
            EXPECT_LE(plan.Props.size(), 1u) << plan.Number;
        }
        for (const Placement& prop : plan.Props)
            EXPECT_GE(plan.Number, RuleOf(KindOf(prop)).FromLevel) << Where(plan, prop);
        std::set<PropKind> kinds;
        for (const Placement& prop : plan.Props) kinds.insert(KindOf(prop));
        // From here on a level has to mix at least two kinds; planks count as one of them.
        if (plan.Number >= 20) {
            EXPECT_GE(kinds.size(), 2u) << "level " << plan.Number;
        }
    }
    // Rising over each sixth of the set, not only from end to end.
    constexpr int Stretch = LevelCount / 6;
    // Compares each ten levels with the ten after them: 1 to 10 with 11 to 20, and at last 41 to
    // 50 with 51 to 60. Sums over ten levels let a single level have fewer props than the one
    // before. Planks are left out, since they depend on the layout drawn.
    for (int from = 0; from + 2 * Stretch <= LevelCount; from += Stretch) {
        int earlier = 0, later = 0;
        for (int i = from; i < from + Stretch; ++i) {
            earlier += DrawnProps(plans[i]);
            later += DrawnProps(plans[i + Stretch]);
        }
        EXPECT_LT(earlier, later) << "levels " << from + 1 << " to " << from + Stretch;
    }
    // Every kind shows up somewhere.
    std::set<PropKind> seen;
    for (const LevelPlan& plan : plans)
        for (const Placement& prop : plan.Props) seen.insert(KindOf(prop));
    // Compared with the number of rules, so a kind added to the rules but never placed in the 60
    // levels fails here.
    EXPECT_EQ(seen.size(), PropRules().size());
}

TEST(PropPlacer, WritesThePropsUnderTheirOwnGroupAsCopiesOfThePropPrefabs) {
    // The templates that a written prop may name. A new prop prefab that turns up in one of the
    // sampled levels has to be added here.
    const std::set<std::string> prefabs = {
        "Prefabs/Props/Barrel",       "Prefabs/Props/Crate",      "Prefabs/Props/OilStain",
        "Prefabs/Props/Barricade",    "Prefabs/Props/Plank",      "Prefabs/Props/MoneyBubble",
        "Prefabs/Props/PushableProp", "Prefabs/Props/ParkedCar",  "Prefabs/Props/FuelCar",
        "Prefabs/Props/HangingLoad",  "Prefabs/Props/SlungPipes", "Prefabs/Props/Extinguisher",
        "Prefabs/Props/Mannequin"};
    int written = 0;
    for (int number : {1, 20, 45, 60}) {
        // Written with the same seed as Plans(), so the text and the plan describe the same level
        // and can be compared.
        const auto level = nlohmann::json::parse(LevelText(number, ShippedSeed));
        const LevelPlan& plan = Plans()[number - 1];
        const auto group = std::ranges::find_if(level["children"], [](const nlohmann::json& child) {
            return child["name"] == "Props";
        });
        // The group exists exactly when the plan has props, so an empty group is a failure too. It
        // has to be an ASSERT, as the group found is read below.
        ASSERT_EQ(group != level["children"].end(), !plan.Props.empty()) << number;
        if (plan.Props.empty()) continue;
        std::set<std::string> names;
        for (const nlohmann::json& prop : (*group)["children"]) {
            EXPECT_TRUE(prefabs.contains(prop["template"].get<std::string>())) << prop.dump();
            names.insert(prop["name"].get<std::string>());
            ++written;
        }
        // The set drops repeated names, so the sizes match when each planned prop was written
        // under a name of its own.
        EXPECT_EQ(names.size(), plan.Props.size()) << "every prop has a name of its own";
    }
    EXPECT_GT(written, 0);
}

// The reserved area covers the full width of the area asked for, -6 to 6 against -4.5 to 4.5, so
// no spot can pass beside it and checking z is enough.
TEST(FreeGround, NeverGivesASpotWhoseKeepOutReachesIntoAReservedArea) {
    FreeGround ground;
    const Area gap{-6, 6, 14, 15.6f, 6};
    ground.Reserve(gap);
    Engine::Random random(5);
    constexpr float KeepOut = 0.65f;
    int taken = 0;
    for (int i = 0; i < 40; ++i) {
        const auto spot = ground.Take({-4.5f, 4.5f, 10, 20, 6}, KeepOut, {}, random);
        // An empty result means that no spot was found, which is a normal end of the loop; the
        // count after it decides whether there were enough.
        if (!spot) break;
        ++taken;
        // The keep-out radius is added on both sides: with 14, 15.6 and 0.65 a spot must have z of
        // at most 13.35 or at least 16.25.
        EXPECT_TRUE(spot->z <= gap.MinZ - KeepOut || spot->z >= gap.MaxZ + KeepOut) << spot->z;
    }
    // Spots must really have been given, or the check in the loop would prove nothing.
    EXPECT_GT(taken, 10);
}

// The last argument accepts a spot by returning true. Here it leaves a strip 1 m wide out of 10,
// so Take has to go on trying after a refusal.
TEST(FreeGround, TurnsDownTheSpotsTheCallerRejects) {
    FreeGround ground;
    Engine::Random random(9);
    const auto spot =
        ground.Take({-5, 5, 0, 10, 0}, 0.5f, {}, random, [](Engine::Vec3 at) { return at.x > 4; });
    ASSERT_TRUE(spot.has_value());
    EXPECT_GT(spot->x, 4);
    // When each spot is refused, Take must give up and return nothing, neither looping on nor
    // handing out a refused spot.
    EXPECT_FALSE(
        ground.Take({-5, 5, 0, 10, 0}, 0.5f, {}, random, [](Engine::Vec3) { return false; }));
}

}  // namespace
