/*
 * Decides how many hostages a level has and which zombies, from its number and the random source.
 * The count follows a slow curve adjusted by ShapeOfLevel; fixed entries go in first and weighted
 * draws fill the rest. The random calls run in a set order, so reordering them changes the roster
 * a given seed yields.
 */
#include "tools/levelgen/Roster.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/LevelShape.h"

namespace Brisklet::LevelGen {

namespace {

// Two zombies in the first level, one more about every six levels: twelve by level 60.
constexpr int FirstZombieCount = 2;
constexpr float LevelsPerExtraZombie = 5.9f;
constexpr int MostZombies = 18;
// The first levels teach the game with one hostage.
constexpr int FirstLevelWithSeveralHostages = 5;
constexpr int MostHostages = 3;

struct Kind {
    ZombieType Type;
    int FromLevel;
    float Weight;  // how often it is drawn once introduced
};

constexpr Kind DrawnKinds[] = {
    {ZombieType::Basic, 1, 4},
    {ZombieType::Baseball, BaseballFromLevel, 2},
    {ZombieType::Football, FootballFromLevel, 1.5f},
    {ZombieType::Bomber, BomberFromLevel, 1},
};

bool IsIntroduced(const Kind& kind, int number) {
    return kind.FromLevel <= number;
}

ZombieType DrawKind(int number, Engine::Random& random) {
    float total = 0;
    for (const Kind& kind : DrawnKinds)
        if (IsIntroduced(kind, number)) total += kind.Weight;
    // With weights 4 and 2 the total is 6: a draw of 5 passes the first, leaving 1, and lands on
    // the second.
    float draw = random.Range(0.0f, total);
    for (const Kind& kind : DrawnKinds) {
        if (!IsIntroduced(kind, number)) continue;
        if (draw <= kind.Weight) return kind.Type;
        draw -= kind.Weight;
    }
    return ZombieType::Basic;
}

int ZombieCountFor(int number, Engine::Random& random) {
    const float extra = static_cast<float>(number - 1) / LevelsPerExtraZombie;
    // Stopping at 0.99 keeps level 1 at exactly two; level 12 has 11 / 5.9 = 1.86 extra, giving
    // three or four.
    return FirstZombieCount + static_cast<int>(std::floor(extra + random.Range(0.0f, 0.99f)));
}

}  // namespace

Roster RosterFor(int number, Engine::Random& random) {
    Roster roster;
    if (number >= FirstLevelWithSeveralHostages)
        roster.HostageCount = random.Range(1, MostHostages + 1);
    // In level 4 the curve gives two or three and the shape takes two away, so the clamp brings it
    // back to two.
    const int zombieCount =
        std::clamp(ZombieCountFor(number, random) + ShapeOfLevel(number).ExtraZombies,
                   FirstZombieCount, MostZombies);
    // The boss and a kind's debut take places within the count, so the loop below draws only what
    // remains.
    if (number % BossInterval == 0) roster.Zombies.push_back(ZombieType::Boss);
    for (const Kind& kind : DrawnKinds)
        if (kind.FromLevel == number && kind.FromLevel > 1) roster.Zombies.push_back(kind.Type);
    while (static_cast<int>(roster.Zombies.size()) < zombieCount)
        roster.Zombies.push_back(DrawKind(number, random));
    return roster;
}

}  // namespace Brisklet::LevelGen
