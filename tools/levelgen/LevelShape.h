#pragma once
// How a level departs from the plain curve of zombies: from level 6 on the
// curve climbs faster, and round each new gun it makes a saw-tooth: the level
// before it is harder (more zombies), and the level it unlocks on is easier and
// stands its zombies the way the new gun likes them: a crowd for the minigun,
// groups for the rocket launcher, close pairs for the shotgun's spread.

namespace Brisklet::LevelGen {

enum class Formation {
    Scattered,  // each zombie anywhere on its ground
    Crowd,      // all of them close round the first
    Groups,     // threes, each close round its first
    Pairs,      // twos, side by side
};

struct LevelShape {
    int ExtraZombies = 0;  // added to (or, below 0, taken from) the curve's count
    Formation ZombieFormation = Formation::Scattered;
};

// The levels the guns unlock on, as the game scene's guns give them (the
// sniper from the first level on needs no showcase).
inline constexpr int MinigunLevel = 4, RocketLauncherLevel = 8, M4Level = 12, AirStrikeLevel = 18,
                     ShotgunLevel = 25;

LevelShape ShapeOfLevel(int number);

// How many zombies stand close round one first zombie, and how close (metres).
int FormationSize(Formation formation);
inline constexpr float FormationRadius = 2.0f;

}  // namespace Brisklet::LevelGen
