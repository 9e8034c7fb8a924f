#pragma once
// The level catalogue: how many regular levels exist, which template sets exist
// and how large each is, and the characters placed in every regular level. It is
// generated from the templates by a tool and read by the game flow, the progress
// bar and the gift chest without loading any template.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brisklet {

// A set of templates "<Name>/Level001" to "<Name>/Level<Count>".
struct LevelSet {
    std::string Name;
    int32_t Count = 0;

    bool operator==(const LevelSet&) const = default;
};

// Characters placed in one regular level.
struct LevelMeta {
    int32_t HostageCount = 0;
    int32_t ZombieBasicCount = 0;
    int32_t ZombieAmericanFootballCount = 0;
    int32_t ZombieBaseballCount = 0;
    int32_t ZombieBossCount = 0;
    int32_t ZombieBomberCount = 0;

    bool operator==(const LevelMeta&) const = default;
};

struct LevelInfo {
    // Regular levels; the main set holds templates 1 to LevelCount.
    int32_t LevelCount = 0;
    std::vector<LevelSet> LevelSets;
    // When the catalogue was regenerated; the game does not read it.
    std::chrono::sys_seconds LastUpdated{};
    // Entry i for level number i + 1; at least LevelCount entries.
    std::vector<LevelMeta> LevelMetas;

    // The Count of the first set named exactly levelSet; 0 when none is.
    int32_t GetLevelCountBySet(std::string_view levelSet) const;

    // Reads the catalogue file's content; throws Engine::ContentError naming source
    // and the place of the first problem.
    static LevelInfo FromJson(const nlohmann::json& json, std::string_view source);
    nlohmann::ordered_json ToJson() const;

    bool operator==(const LevelInfo&) const = default;
};

}  // namespace Brisklet
