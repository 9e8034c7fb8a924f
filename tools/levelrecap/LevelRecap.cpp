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
    std::map<std::string, std::string> LastDamage;  // source, by zombie
};

// A damage source as a cause of death; an impact is a prop's (a vehicle, a
// shoved prop, a swinging one), the loss of the head a headshot's.
Cause CauseOf(const std::string& source, bool headshot) {
    if (source == "Explosion") return Cause::Explosion;
    if (source == "Fire") return Cause::Fire;
    if (source == "Fall") return Cause::Fall;
    if (source == "Impact") return Cause::Prop;
    if (headshot || source == "Headless") return Cause::Headshot;
    return Cause::Bullet;
}

std::string MostUsed(const std::map<std::string, int>& shots) {
    const auto best =
        std::ranges::max_element(shots, {}, [](const auto& gun) { return gun.second; });
    return best == shots.end() ? "" : best->first;
}

}  // namespace

std::vector<Recap> Read(std::istream& trace) {
    std::vector<Recap> levels;
    std::optional<Running> running;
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
        // The tally of a passed level follows the state change that ended it.
        if (name == "LevelStats" && !running && !levels.empty() && levels.back().Won) {
            levels.back().HostagesSaved = event.value("survivors", 0);
            levels.back().Hostages += levels.back().HostagesSaved;
        }
        if (!running) continue;
        if (name == "ShotFired") {
            ++running->Level.Shots;
            ++running->ShotsByGun[event.value("gun", "")];
        } else if (name == "BulletHit" && event.value("layer", "") == "Zombie") {
            ++running->Level.Hits;
        } else if (name == "ZombieDamaged") {
            running->LastDamage[event.value("zombie", "")] = event.value("source", "");
        } else if (name == "ZombieDied") {
            const std::string& source = running->LastDamage[event.value("zombie", "")];
            ++running->Level
                  .Kills[static_cast<int>(CauseOf(source, event.value("headshot", false)))];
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
    return fmt::format("level {}: {} in {:.1f} s, {} shots, {} hits, {} of {} hostages saved",
                       recap.Level, recap.Won ? "won" : "lost", recap.Seconds, recap.Shots,
                       recap.Hits, recap.HostagesSaved, recap.Hostages);
}

}  // namespace LevelRecap
