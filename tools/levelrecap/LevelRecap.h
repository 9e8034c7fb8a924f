#pragma once
// One line per level played, read back from a run's trace: how each level went
// for whoever played it (the bot, mostly). The demo prints these lines and the
// balance report tabulates them.

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace LevelRecap {

struct Recap {
    int Level = 0;
    bool Won = false;
    double Seconds = 0;  // game time from the level's load to its end
    int Shots = 0;
    int Hits = 0;  // zombies struck by bullets; one bullet through two counts twice
    int Hostages = 0;
    int HostagesSaved = 0;
    std::string Gun;  // the gun that fired most
    // Zombies killed, by what dealt the last blow: "Bullet" ("Headshot" through the
    // head), "AirStrike", "Rocket", "Barrel" (a blast of each), "Fall", "Fire", "Impact",
    // "Headless", "Demolition".
    std::map<std::string, int> KillsByCause;
    int Coins = 0;      // credited by the reward step after a pass
    std::string Claim;  // how: "declined", "x3 video" or "spin xN"; empty when none was
    std::vector<std::string> Bought;  // shop items unlocked between its pass and the next level
};

// "AirStrike 7, Bullet 3"; "-" for none.
std::string FormatKills(const std::map<std::string, int>& kills);

// The levels that ended (passed or lost) in the trace, in the order they ended.
// Lines that are not JSON are skipped.
std::vector<Recap> Read(std::istream& trace);

// "level 3: won in 8.6 s, 4 shots, 4 hits, 1 of 1 hostages saved, 90 coins (x3 video),
// bought M4Gold"
std::string Format(const Recap& recap);

}  // namespace LevelRecap
