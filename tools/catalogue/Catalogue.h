#pragma once
// The level catalogue, LevelInfo.json, rebuilt from the level templates: every
// folder directly under the content folder that holds Level<number>.json files
// is a level set; every template is loaded through the engine and must carry one
// Level component on its root; the regular set "Levels" gives the level count
// and the characters counted in each of its levels.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/levels/LevelInfo.h"

namespace Brisklet::Catalogue {

inline constexpr const char* RegularSetName = "Levels";
inline constexpr const char* CatalogueFileName = "LevelInfo.json";

// What the templates say, and one line for each problem met on the way, each
// naming the file (content-relative, "Levels/Level004.json").
struct Survey {
    LevelInfo Info;  // LastUpdated left at zero
    std::vector<std::string> Problems;
};

// The level sets by name, each with its highest level number. A number written
// with other padding than the game's (Level01.json, Level0001.json) or missing
// below the highest is a problem.
std::vector<LevelSet> FindLevelSets(const std::filesystem::path& contentDir,
                                    std::vector<std::string>& problems);

// The active hostages and zombies (by kind) in a level's object tree.
LevelMeta CountCharacters(const Engine::Object& levelRoot);

Survey SurveyContent(const std::filesystem::path& contentDir);

// What differs between two catalogues, ignoring LastUpdated; empty when nothing.
std::string DescribeDifference(const LevelInfo& committed, const LevelInfo& surveyed);

// The tool: writes <content>/LevelInfo.json and the levels' navigation bakes
// (tools/navbake/Bakes.h), or with `check` only compares them with the
// templates. Messages go to `out` and `err`; gives the exit code, 1 for a
// problem in the content or, with `check`, a stale catalogue or bake.
int Run(const std::filesystem::path& contentDir, bool check, std::ostream& out, std::ostream& err);

}  // namespace Brisklet::Catalogue
