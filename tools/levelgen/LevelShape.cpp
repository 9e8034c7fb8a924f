#include "tools/levelgen/LevelShape.h"

#include <limits>

namespace Brisklet::LevelGen {

namespace {

struct GunLevel {
    int Number;
    Formation Showcase;
};

constexpr GunLevel GunLevels[] = {
    {MinigunLevel, Formation::Crowd}, {RocketLauncherLevel, Formation::Groups},
    {M4Level, Formation::Scattered},  {AirStrikeLevel, Formation::Groups},
    {ShotgunLevel, Formation::Pairs},
};

constexpr int HarderBeforeAGun = 3;
constexpr int EasierOnAGun = -2;
// The first levels, which a new player should nearly always win, follow the
// plain curve; from here on it climbs faster, one zombie more every few levels.
constexpr int RampFromLevel = 6;
constexpr int LevelsPerRampZombie = 6;
constexpr int RampStart = 2;

int Ramp(int number) {
    return number < RampFromLevel ? 0 : RampStart + (number - RampFromLevel) / LevelsPerRampZombie;
}

}  // namespace

LevelShape ShapeOfLevel(int number) {
    for (const GunLevel& gun : GunLevels) {
        if (number == gun.Number - 1)
            return {Ramp(number) + HarderBeforeAGun, Formation::Scattered};
        if (number == gun.Number) return {Ramp(number) + EasierOnAGun, gun.Showcase};
    }
    return {Ramp(number), Formation::Scattered};
}

int FormationSize(Formation formation) {
    switch (formation) {
        case Formation::Scattered:
            return 1;
        case Formation::Crowd:
            return std::numeric_limits<int>::max();
        case Formation::Groups:
            return 3;
        case Formation::Pairs:
            return 2;
    }
    return 1;
}

}  // namespace Brisklet::LevelGen
