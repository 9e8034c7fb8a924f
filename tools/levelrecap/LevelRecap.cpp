#include "LevelRecap.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LevelRecap {
namespace {

struct Running {
    Recap Level;
    double Start = 0;
    int HostagesDied = 0;
    std::map<std::string, int> ShotsByGun;
};

std::string MostUsed(const std::map<std::string, int>& shots) {
    const auto best =
        std::ranges::max_element(shots, {}, [](const auto& gun) { return gun.second; });
    return best == shots.end() ? "" : best->first;
}

}  // namespace

std::vector<Recap> Read(std::istream& trace) {
    std::vector<Recap> levels;
    std::optional<Running> running;
    bool spun = false;  // the claim on its way came from the spin wheel
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("event")) continue;
        const std::string name = event.value("event", "");
        const double time = event.value("time", 0.0);
        if (name == "LevelLoaded") {
            running.emplace();
            running->Level.Level = event.value("levelNumber", 0);
            running->Start = time;
        }
        // The tally and the reward of a passed level follow the state change that ended it.
        const bool afterPass = !running && !levels.empty() && levels.back().Won;
        if (name == "LevelStats" && afterPass) {
            levels.back().HostagesSaved = event.value("survivors", 0);
            levels.back().Hostages += levels.back().HostagesSaved;
        }
        if (name == "SpinArrow" && afterPass) spun = true;
        if (name == "CoinsClaimed" && afterPass) {
            const int multiplier = event.value("multiplier", 1);
            levels.back().Coins = event.value("total", 0) * multiplier;
            levels.back().Claim = multiplier == 1 ? "declined"
                                  : spun          ? fmt::format("spin x{}", multiplier)
                                                  : "x3 video";
            spun = false;
        }
        if (!running) continue;
        if (name == "ShotFired") {
            ++running->Level.Shots;
            ++running->ShotsByGun[event.value("gun", "")];
        } else if (name == "BulletHit" && event.value("layer", "") == "Zombie") {
            ++running->Level.Hits;
        } else if (name == "HostageDied") {
            ++running->HostagesDied;
        } else if (name == "GameStateChanged") {
            const std::string state = event.value("state", "");
            if (state != "LevelPassed" && state != "GameOver") continue;
            Recap recap = running->Level;
            recap.Won = state == "LevelPassed";
            recap.Seconds = time - running->Start;
            recap.Gun = MostUsed(running->ShotsByGun);
            recap.Hostages = running->HostagesDied;
            levels.push_back(recap);
            // A restart plays the same level again from a fresh load.
            running.reset();
        }
    }
    return levels;
}

std::string Format(const Recap& recap) {
    std::string line =
        fmt::format("level {}: {} in {:.1f} s, {} shots, {} hits, {} of {} hostages saved",
                    recap.Level, recap.Won ? "won" : "lost", recap.Seconds, recap.Shots, recap.Hits,
                    recap.HostagesSaved, recap.Hostages);
    if (!recap.Claim.empty()) line += fmt::format(", {} coins ({})", recap.Coins, recap.Claim);
    return line;
}

}  // namespace LevelRecap
