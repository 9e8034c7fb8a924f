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

constexpr int HarderBeforeAGun = 2;
constexpr int EasierOnAGun = -1;

}  // namespace

LevelShape ShapeOfLevel(int number) {
    for (const GunLevel& gun : GunLevels) {
        if (number == gun.Number - 1) return {HarderBeforeAGun, Formation::Scattered};
        if (number == gun.Number) return {EasierOnAGun, gun.Showcase};
    }
    return {};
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
