/*
 * Produces the text of generated levels and keeps their folder in step with it. LevelText picks
 * the source of a level and formats it as JSON; WriteLevels writes that text for each number
 * through WriteLevelFile, then clears out the higher-numbered files. The crowded level takes a
 * separate path, with a template and file of its own.
 */
#include "tools/levelgen/LevelFiles.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tools/common/LevelNaming.h"
#include "tools/levelgen/BunkerRoad.h"
#include "tools/levelgen/CrowdLevel.h"
#include "tools/levelgen/FeatureLevels.h"
#include "tools/levelgen/JsonText.h"
#include "tools/levelgen/LevelDesigner.h"
#include "tools/levelgen/LevelTemplate.h"

namespace Brisklet::LevelGen {

std::string LevelText(int number, uint64_t seed) {
    // The order decides who owns a number: bunker levels first, then feature levels, and
    // DesignLevel runs only when neither claims it.
    if (IsBunkerLevel(number)) return FormatJson(BunkerLevelTemplate(number, seed));
    const auto feature = DesignFeatureLevel(number, seed);
    return FormatJson(LevelTemplate(feature ? *feature : DesignLevel(number, seed)));
}

void WriteCrowdLevel(const std::filesystem::path& contentDir) {
    const std::filesystem::path file =
        contentDir / (std::string(CrowdLevelPath) + std::string(Tools::LevelFileExtension));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << FormatJson(CrowdLevelTemplate());
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Does not create `folder`, so it must exist already; WriteLevels sees to that before its loop.
void WriteLevelFile(const std::filesystem::path& folder, int number, const std::string& text) {
    const std::filesystem::path file =
        folder / (Tools::LevelFileStem(number) + std::string(Tools::LevelFileExtension));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> WriteLevels(const std::filesystem::path& contentDir, int count,
                                     uint64_t seed) {
    const std::filesystem::path folder = contentDir / GeneratedSetName;
    std::filesystem::create_directories(folder);
    for (int number = 1; number <= count; ++number) WriteLevelFile(folder, number, LevelText(number, seed));
    std::vector<std::string> removed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const auto number = Tools::LevelNumberOf(name);
        // With a count of 50, level 51 goes and level 50 stays; names that give no level number
        // are kept, and so are directories.
        if (!number || *number <= count || !entry.is_regular_file()) continue;
        std::filesystem::remove(entry.path());
        removed.push_back(name);
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(removed);
    return removed;
}

}  // namespace Brisklet::LevelGen
