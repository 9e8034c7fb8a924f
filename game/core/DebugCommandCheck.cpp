/*
 * Checks one debug command line against what its command needs, so that a mistake ends in a
 * std::invalid_argument with a readable reason. ValidateDebugCommand first settles that the
 * command name is known, then calls the Require functions for the members that command uses and
 * drops their results. The code that runs the commands reads members through the same Require
 * functions, so checking and reading agree on types and ranges. Nothing is kept between calls.
 */
#include "game/core/DebugCommandCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "game/player/GunTypeNames.h"

namespace Brisklet {
namespace {

// The size must equal the number of names: a larger one would leave empty entries at the end, and
// an empty command would then count as known. A new name also needs its branch in RunDebugCommand.
constexpr std::array<std::string_view, 16> Commands = {
    "progress",      "gameover", "restart",    "coins",   "goto",      "kill-zombies",
    "kill-hostages", "aim",      "select-gun", "report",  "vibration", "damage-zombie",
    "goto-path",     "aim-at",   "ad",         "rewarded"};

constexpr std::array AdResults = {Engine::RewardedResult::Finished, Engine::RewardedResult::Skipped,
                                  Engine::RewardedResult::Failed};
constexpr std::array WatchReasons = {RewardReason::SkipLevel,     RewardReason::CoinReward3x,
                                     RewardReason::GiftReward,    RewardReason::WatchAndGetCoin,
                                     RewardReason::ContinueLevel, RewardReason::SpinReward};

// Compares the text with ToString of the listed values, letter case included, and returns the
// first match. A missing member, one that is not a text and an unknown text end in the same error,
// which lists the accepted names joined by commas.
template <class Value, std::size_t Count>
Value RequireNamed(const nlohmann::json& line, const char* member,
                   const std::array<Value, Count>& values) {
    const auto it = line.find(member);
    if (it != line.end() && it->is_string())
        for (const Value value : values)
            if (ToString(value) == it->get<std::string>()) return value;
    std::string names;
    for (const Value value : values)
        names += (names.empty() ? "" : ", ") + std::string(ToString(value));
    throw std::invalid_argument(std::string("needs a \"") + member + "\": one of " + names);
}

}  // namespace

// Integers pass too, as is_number covers them. The finite check refuses the NaN or infinity that a
// JSON value built in code can hold.
double RequireNumber(const nlohmann::json& line, const char* member) {
    const auto it = line.find(member);
    if (it == line.end() || !it->is_number() || !std::isfinite(it->get<double>()))
        throw std::invalid_argument(std::string("needs a number \"") + member + "\"");
    return it->get<double>();
}

GunType RequireGunType(const nlohmann::json& line) {
    const auto it = line.find("gun");
    if (it == line.end() || !it->is_string())
        throw std::invalid_argument("needs a gun type name \"gun\"");
    for (const auto& [name, value] : GunTypeNames())
        if (name == it->get<std::string>()) return static_cast<GunType>(value);
    throw std::invalid_argument("unknown gun \"" + it->get<std::string>() + "\"");
}

int32_t RequireInt(const nlohmann::json& line, const char* member) {
    const auto it = line.find(member);
    // A number written 5.0 is refused, since the JSON library keeps it as a floating-point value.
    if (it == line.end() || !it->is_number_integer())
        throw std::invalid_argument(std::string("needs an integer \"") + member + "\"");
    // Read in 64 bits before the range check: 3000000000 is refused here instead of being wrapped
    // by a 32-bit read.
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument(std::string("\"") + member + "\" is out of range");
    return static_cast<int32_t>(value);
}

Engine::RewardedResult RequireAdResult(const nlohmann::json& line) {
    return RequireNamed(line, "result", AdResults);
}

RewardReason RequireWatchReason(const nlohmann::json& line) {
    return RequireNamed(line, "reason", WatchReasons);
}

std::string RequireString(const nlohmann::json& line, const char* member) {
    const auto it = line.find(member);
    if (it == line.end() || !it->is_string() || it->get<std::string>().empty())
        throw std::invalid_argument(std::string("needs a \"") + member + "\" text");
    return it->get<std::string>();
}

void ValidateDebugCommand(const nlohmann::json& line) {
    const auto it = line.find("command");
    if (it == line.end() || !it->is_string()) throw std::invalid_argument("needs a \"command\"");
    const std::string command = it->get<std::string>();
    if (std::ranges::find(Commands, command) == Commands.end())
        throw std::invalid_argument("unknown debug command \"" + command + "\"");
    // A negative amount passes: it takes coins away.
    if (command == "coins") RequireInt(line, "amount");
    if (command == "goto" && RequireInt(line, "level") < 1)
        throw std::invalid_argument("\"level\" must be 1 or more");
    if (command == "vibration") {
        const auto on = line.find("on");
        if (on == line.end() || !on->is_boolean())
            throw std::invalid_argument("needs a true or false \"on\"");
    }
    if (command == "aim") {
        RequireNumber(line, "yaw");
        RequireNumber(line, "pitch");
    }
    if (command == "select-gun") RequireGunType(line);
    if (command == "damage-zombie") {
        RequireString(line, "zombie");
        RequireString(line, "limb");
        if (RequireInt(line, "amount") < 0)
            throw std::invalid_argument("\"amount\" cannot be negative");
    }
    if (command == "goto-path") RequireString(line, "path");
    if (command == "ad") RequireAdResult(line);
    if (command == "rewarded") RequireWatchReason(line);
    if (command == "aim-at") {
        // Equal answers mean both names or neither. Both cases are refused, since AimTargetOf
        // would take "zombie" and ignore "object" when given the two.
        if (line.contains("zombie") == line.contains("object"))
            throw std::invalid_argument("needs either a \"zombie\" or an \"object\" name");
        RequireString(line, line.contains("zombie") ? "zombie" : "object");
    }
}

}  // namespace Brisklet
