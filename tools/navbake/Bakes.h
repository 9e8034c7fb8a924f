#pragma once
// The navigation bakes of the level sets: beside every level template whose
// start-up makes a navigation mesh (LevelNavigation.h), a file with that mesh
// under its key, "Levels/Level001.nav" for "Levels/Level001.json" (the format
// is in engine/nav/NavBake.h). Levels without navigation have none.

#include <filesystem>
#include <string>
#include <vector>

namespace Brisklet::NavBake {

// What a run did, one line each: Notes for what went well, Problems naming the
// file (content-relative) for what did not.
struct BakeReport {
    std::vector<std::string> Notes;
    std::vector<std::string> Problems;
};

// The bake file of a level template's resource path.
std::filesystem::path BakeFileOf(const std::string& templatePath);

// Builds every level's mesh afresh and writes its bake, then removes every
// other bake in the sets' folders. Writes nothing when a level has a problem.
// The same content always gives the same bytes.
BakeReport WriteBakes(const std::filesystem::path& contentDir,
                      const std::vector<std::string>& templates);

// Writes nothing; a problem for each bake that is missing, made from other
// geometry or settings than the level's now, unreadable, or left in a set's
// folder with no level that uses it.
BakeReport CheckBakes(const std::filesystem::path& contentDir,
                      const std::vector<std::string>& templates);

}  // namespace Brisklet::NavBake
