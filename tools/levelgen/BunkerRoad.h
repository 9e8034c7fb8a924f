#pragma once
// The bunker levels: a straight road from the trucks' start to the bunker,
// two to five zombie trucks on it one behind the other, each with its riders
// on its ghost and its cargo, the intro and scope cameras, and the fixed gun.
// They stand in the regular set at their own numbers.

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Brisklet::LevelGen {

inline constexpr std::array BunkerLevelNumbers = {16, 35, 46};

bool IsBunkerLevel(int number);
// The level template of a bunker level number.
nlohmann::ordered_json BunkerLevelTemplate(int number, uint64_t seed);

}  // namespace Brisklet::LevelGen
