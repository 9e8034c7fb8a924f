#pragma once
// The driving levels of the bonus set: a straight road the player's car rides
// along, three to six stages of zombies by it, stop areas held by barricades,
// money bubbles and barrels along the road and hostages at its side.

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace Brisklet::LevelGen {

inline constexpr const char* DrivingSetName = "SkarnDrivingLevels";
inline constexpr int DrivingLevelCount = 1;
// Metres of road each stage takes.
inline constexpr float DrivingStageLength = 40;

// Three stages for the first level, one more for each next one, six at most.
int DrivingStageCount(int number);
nlohmann::ordered_json DrivingLevelTemplate(int number, uint64_t seed);
// Writes <content>/SkarnDrivingLevels/Level001.json onwards.
void WriteDrivingLevels(const std::filesystem::path& contentDir, uint64_t seed);

}  // namespace Brisklet::LevelGen
