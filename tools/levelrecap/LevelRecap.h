#pragma once
// One line per level played, read back from a run's trace: how each level went
// for whoever played it (the bot, mostly). The demo prints these lines and the
// balance report tabulates them.

#include <array>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace LevelRecap {

// What killed a zombie: the source of the last damage it took before it died,
// a bullet's kill split by whether it took the head.
enum class Cause { Bullet, Headshot, Explosion, Fire, Fall, Prop, Count };
inline constexpr std::array<std::string_view, static_cast<int>(Cause::Count)> CauseNames = {
    "bullet", "headshot", "explosion", "fire", "fall", "prop"};

struct Recap {
    int Level = 0;
    bool Won = false;
    double Seconds = 0;  // game time from the level's load to its end
    int Shots = 0;
    int Hits = 0;  // zombies struck by bullets; one bullet through two counts twice
    int Hostages = 0;
    int HostagesSaved = 0;
    std::string Gun;                                          // the gun that fired most
    std::array<int, static_cast<int>(Cause::Count)> Kills{};  // by cause
};

// The levels that ended (passed or lost) in the trace, in the order they ended.
// Lines that are not JSON are skipped.
std::vector<Recap> Read(std::istream& trace);

// "level 3: won in 8.6 s, 4 shots, 4 hits, 1 of 1 hostages saved"
std::string Format(const Recap& recap);

}  // namespace LevelRecap
