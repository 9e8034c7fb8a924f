/*
 * Turns a trace of JSON lines into one recap per ended level, in a single forward pass. A level is
 * in play from its load event to the state change that ends it; its counts gather in a `Running`,
 * which is then copied into the result and dropped. Events after a pass, such as the tally, the
 * coins and the purchases, are added to the last recap instead, until the next load. Deaths are
 * held back until their frame is over, because the event that names their cause may come later in
 * the same frame.
 */
#include "LevelRecap.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace LevelRecap {
namespace {

// The level in play. `Level` collects the counts that need no further work; the other fields are
// turned into recap values when a frame closes or the level ends.
struct Running {
    Recap Level;
    double Start = 0;
    int HostagesDied = 0;
    std::map<std::string, int> ShotsByGun;
    // Each zombie's last damage by source, and the frame's deaths by theirs: a
    // blast and a demolition are told after the deaths they cause in their frame.
    std::map<std::string, std::string> LastBlow;
    int Frame = 0;
    std::vector<std::string> FrameDeaths;
    // Stays "Explosion" when no event of the frame names the blast, and the death is then counted
    // under that word.
    std::string FrameBlast = "Explosion";
    bool FrameDemolition = false;
};

// On a tie the gun whose name sorts first wins, as max_element keeps the first maximum and the map
// is ordered by name. No shots give an empty name.
std::string MostUsed(const std::map<std::string, int>& shots) {
    const auto best =
        std::ranges::max_element(shots, {}, [](const auto& gun) { return gun.second; });
    return best == shots.end() ? "" : best->first;
}

// The blast of a frame, by the event that told of it.
std::optional<std::string> BlastOf(const std::string& event) {
    if (event == "BombExploded") return "AirStrike";
    if (event == "RocketExploded") return "Rocket";
    if (event == "ExplosiveExploded") return "Barrel";
    return std::nullopt;
}

// Counts the frame's deaths now that its blasts and demolition are known.
void CloseFrame(Running& running) {
    for (const std::string& blow : running.FrameDeaths) {
        // A demolition claims every death of its frame, headshots included. Otherwise only
        // "Explosion" is replaced: with a RocketExploded in the frame, the blows "Bullet" and
        // "Explosion" count as one Bullet and one Rocket.
        const std::string cause = running.FrameDemolition ? "Demolition"
                                  : blow == "Explosion"   ? running.FrameBlast
                                  : blow.empty()          ? "Other"
                                                          : blow;
        ++running.Level.KillsByCause[cause];
    }
    running.FrameDeaths.clear();
    running.FrameBlast = "Explosion";
    running.FrameDemolition = false;
}

}  // namespace

std::vector<Recap> Read(std::istream& trace) {
    std::vector<Recap> levels;
    std::optional<Running> running;
    bool spun = false;  // the claim on its way came from the spin wheel
    for (std::string line; std::getline(trace, line);) {
        // With exceptions off, a line that does not parse gives a discarded value, which is not an
        // object, so the next check skips it.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("event")) continue;
        const std::string name = event.value("event", "");
        const double time = event.value("time", 0.0);
        if (name == "LevelLoaded") {
            // A load while another level is still in play replaces it, and the abandoned level
            // gets no recap.
            running.emplace();
            running->Level.Level = event.value("levelNumber", 0);
            running->Start = time;
        }
        // The tally and the reward of a passed level follow the state change that ended it.
        const bool afterPass = !running && !levels.empty() && levels.back().Won;
        if (name == "LevelStats" && afterPass) {
            levels.back().HostagesSaved = event.value("survivors", 0);
            // `Hostages` holds only the dead until now: 1 dead and 2 survivors make 3 hostages, 2
            // of them saved. A lost level keeps the count of its dead.
            levels.back().Hostages += levels.back().HostagesSaved;
        }
        if (name == "SpinArrow" && afterPass) spun = true;
        if (name == "CoinsClaimed" && afterPass) {
            const int multiplier = event.value("multiplier", 1);
            // A total of 30 with multiplier 3 gives 90 coins.
            levels.back().Coins = event.value("total", 0) * multiplier;
            levels.back().Claim = multiplier == 1 ? "declined"
                                  : spun          ? fmt::format("spin x{}", multiplier)
                                                  : "x3 video";
            spun = false;
        }
        if (name == "ItemUnlocked" && afterPass)
            levels.back().Bought.push_back(event.value("item", ""));
        if (!running) continue;
        // The old frame must be closed before this event is looked at, or its deaths would take
        // the blast or demolition of the new frame.
        if (const int frame = event.value("frame", 0); frame != running->Frame) {
            CloseFrame(*running);
            running->Frame = frame;
        }
        if (const auto blast = BlastOf(name)) running->FrameBlast = *blast;
        if (name == "DemolitionStarted") running->FrameDemolition = true;
        if (name == "ZombieDamaged") {
            running->LastBlow[event.value("zombie", "")] = event.value("source", "");
        } else if (name == "ZombieDied") {
            // A zombie that died without a damage event gets an empty blow here, which CloseFrame
            // counts as "Other".
            const std::string& blow = running->LastBlow[event.value("zombie", "")];
            // The headshot flag matters only for these two blows; a zombie finished by fire stays
            // under its own source.
            const bool throughTheHead =
                event.value("headshot", false) && (blow == "Bullet" || blow == "Headless");
            running->FrameDeaths.push_back(throughTheHead ? "Headshot" : blow);
        } else if (name == "ShotFired") {
            ++running->Level.Shots;
            ++running->ShotsByGun[event.value("gun", "")];
        } else if (name == "BulletHit" && event.value("layer", "") == "Zombie") {
            ++running->Level.Hits;
        } else if (name == "HostageDied") {
            ++running->HostagesDied;
        } else if (name == "GameStateChanged") {
            const std::string state = event.value("state", "");
            if (state != "LevelPassed" && state != "GameOver") continue;
            // The last frame has no later event to close it, so its deaths are counted here,
            // before the recap is copied.
            CloseFrame(*running);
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

// Causes come in name order, not by count, because the map is sorted by its key.
std::string FormatKills(const std::map<std::string, int>& kills) {
    std::string text;
    for (const auto& [cause, count] : kills)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", cause, count);
    return text.empty() ? "-" : text;
}

// The coins and purchases appear only when Read found them after a pass, so a lost level's line
// ends at the hostages.
std::string Format(const Recap& recap) {
    std::string line =
        fmt::format("level {}: {} in {:.1f} s, {} shots, {} hits, {} of {} hostages saved",
                    recap.Level, recap.Won ? "won" : "lost", recap.Seconds, recap.Shots, recap.Hits,
                    recap.HostagesSaved, recap.Hostages);
    if (!recap.Claim.empty()) line += fmt::format(", {} coins ({})", recap.Coins, recap.Claim);
    if (!recap.Bought.empty()) line += fmt::format(", bought {}", fmt::join(recap.Bought, " and "));
    return line;
}

}  // namespace LevelRecap
