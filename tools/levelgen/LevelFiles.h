#pragma once
// The generated level set on disk: <content>/Levels/Level001.json onwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Brisklet::LevelGen {

inline constexpr const char* GeneratedSetName = "Levels";

// Writes levels 1 to count of the seed, replacing what is there, and removes the
// set's level files numbered above count so the set stays whole. Gives the names
// of the removed files. Throws std::runtime_error when a file cannot be written.
std::vector<std::string> WriteLevels(const std::filesystem::path& contentDir, int count,
                                     uint64_t seed);

// Writes the crowded level for the benchmarks, Levels/Stress/Crowd.json.
void WriteCrowdLevel(const std::filesystem::path& contentDir);

// Writes level `number` of the set in `folder` with `text`; throws
// std::runtime_error when it cannot.
void WriteLevelFile(const std::filesystem::path& folder, int number, const std::string& text);

// The text of one generated level file.
std::string LevelText(int number, uint64_t seed);

}  // namespace Brisklet::LevelGen
