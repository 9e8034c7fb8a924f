/*
 * Writes and verifies the navigation bake files that sit beside level templates. Both entry points
 * survey the levels first, handle each level that uses navigation, then sweep the templates'
 * folders for bakes no level accounts for. Paths stay relative to the content folder throughout,
 * so the sweep can compare them with the names BakeFileOf gives; they are joined to it only for
 * disk access.
 */
#include "tools/navbake/Bakes.h"

#include <set>

#include <fmt/format.h>

#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"
#include "tools/navbake/LevelNavigation.h"

namespace Brisklet::NavBake {

namespace {

// The bake files in the folders of the templates, content-relative.
std::set<std::filesystem::path> BakesBesideLevels(const std::filesystem::path& contentDir,
                                                  const std::vector<std::string>& templates) {
    // A set, so that a folder shared by many templates is scanned once.
    std::set<std::filesystem::path> folders;
    for (const std::string& path : templates)
        folders.insert(std::filesystem::path(path).parent_path());
    std::set<std::filesystem::path> files;
    for (const std::filesystem::path& folder : folders) {
        // With an error code, a folder that cannot be opened yields no entries instead of
        // throwing.
        std::error_code failure;
        for (const auto& entry : std::filesystem::directory_iterator(contentDir / folder, failure))
            if (entry.path().extension() == Engine::NavBake::FileExtension &&
                entry.is_regular_file())
                files.insert(folder / entry.path().filename());
    }
    return files;
}

std::string KeyText(uint64_t key) {
    // Zero-padded to 16 hex digits, so two keys line up when compared: 255 becomes
    // 00000000000000ff.
    return fmt::format("{:016x}", key);
}

// One level's bake against what the level makes now; empty when they agree.
std::string CheckBake(const std::filesystem::path& contentDir, const LevelNavigation& level) {
    // The key is compared before the tile is tried, so an outdated bake is reported as stale with
    // both keys, whatever state its mesh is in. A matching key alone is not enough: the tile must
    // also load as a mesh.
    const std::filesystem::path file = contentDir / BakeFileOf(level.Template);
    if (!std::filesystem::exists(file)) return "missing";
    std::string error;
    const auto bake = Engine::NavBake::Read(file, error);
    if (!bake) return error;
    if (bake->Key != level.Key)
        return "stale: baked for key " + KeyText(bake->Key) + ", the level now makes key " +
               KeyText(level.Key) + " (its geometry or navigation settings changed)";
    if (!Engine::NavMesh::FromTile(bake->Tile, error)) return error;
    return "";
}

}  // namespace

std::filesystem::path BakeFileOf(const std::string& templatePath) {
    // The extension is appended, not substituted, because template paths carry none; a dot within
    // a level's name survives.
    return std::filesystem::path(templatePath + Engine::NavBake::FileExtension);
}

BakeReport WriteBakes(const std::filesystem::path& contentDir,
                      const std::vector<std::string>& templates) {
    // Passing true makes the survey build the tiles that are written below.
    const NavigationSurvey survey = SurveyNavigation(contentDir, templates, true);
    BakeReport report{{}, survey.Problems};
    // Returning here, before the first write, leaves the existing bakes untouched when any level
    // has a problem.
    if (!report.Problems.empty()) return report;

    std::set<std::filesystem::path> written;
    for (const LevelNavigation& level : survey.Levels) {
        if (!level.UsesNavigation) continue;
        const std::filesystem::path file = BakeFileOf(level.Template);
        std::string error;
        if (Engine::NavBake{level.Key, level.Tile}.Write(contentDir / file, error))
            written.insert(file);
        else
            report.Problems.push_back(file.generic_string() + ": " + error);
    }
    // The list of files is complete before the loop starts, so removing them does not disturb a
    // directory scan.
    for (const std::filesystem::path& file : BakesBesideLevels(contentDir, templates)) {
        if (written.contains(file)) continue;
        std::error_code failure;
        std::filesystem::remove(contentDir / file, failure);
        if (failure)
            report.Problems.push_back(file.generic_string() + ": cannot be removed");
        else
            report.Notes.push_back("removed " + file.generic_string() + ": no level uses it");
    }
    report.Notes.push_back(fmt::format("wrote {} navigation bakes", written.size()));
    return report;
}

BakeReport CheckBakes(const std::filesystem::path& contentDir,
                      const std::vector<std::string>& templates) {
    // Passing false leaves the tiles empty; the keys are all the comparison needs.
    const NavigationSurvey survey = SurveyNavigation(contentDir, templates, false);
    // Unlike writing, checking carries on after survey problems, so one run lists them together
    // with every bad bake.
    BakeReport report{{}, survey.Problems};
    std::set<std::filesystem::path> needed;
    for (const LevelNavigation& level : survey.Levels) {
        if (!level.UsesNavigation) continue;
        needed.insert(BakeFileOf(level.Template));
        if (const std::string problem = CheckBake(contentDir, level); !problem.empty())
            report.Problems.push_back(BakeFileOf(level.Template).generic_string() + ": " + problem);
    }
    // This also catches the bake of a level that has stopped using navigation, since such a level
    // never enters the needed set.
    for (const std::filesystem::path& file : BakesBesideLevels(contentDir, templates))
        if (!needed.contains(file))
            report.Problems.push_back(file.generic_string() + ": no level uses it");
    if (report.Problems.empty())
        report.Notes.push_back(
            fmt::format("the navigation bakes of {} levels are up to date", needed.size()));
    return report;
}

}  // namespace Brisklet::NavBake
