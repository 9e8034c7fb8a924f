/*
 * Surveys the level templates under a content folder, then writes the catalogue and the navigation
 * bakes from them or compares the existing ones with them. Run drives it: SurveyContent derives
 * the sets from the file names, loads the templates one after another into one scene, and collects
 * the expected LevelInfo together with a list of problems. Problems are gathered rather than
 * thrown where possible, so one run shows many, but a single one stops Run before it writes or
 * compares. The later steps hand back exit codes, 0 or 1, which Run passes on.
 */
#include "tools/catalogue/Catalogue.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "game/GameComponents.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "tools/common/LevelNaming.h"
#include "tools/navbake/Bakes.h"

namespace Brisklet::Catalogue {

namespace {

constexpr const char* ToolName = "brisklet_catalogue";

std::string FileName(int number) {
    return Tools::LevelFileStem(number) + std::string(Tools::LevelFileExtension);
}

// Joined with a plain slash rather than as a filesystem path, so messages and resource paths read
// the same on each platform. The name may come with the extension, for messages, or without it,
// for resources.
std::string SetFile(const std::string& set, const std::string& fileName) {
    return set + "/" + fileName;
}

// Level numbers of one folder by file name; empty when it is not a level set.
std::map<std::string, int> LevelFilesIn(const std::filesystem::path& folder) {
    // Keyed by name, not number, so that Level01.json and Level001.json both stay in the map and
    // CheckNumbering can report the badly padded one.
    std::map<std::string, int> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file()) continue;
        if (const auto number = Tools::LevelNumberOf(name)) files.emplace(name, *number);
    }
    return files;
}

// Checks one folder's names and numbering; gives its count.
int32_t CheckNumbering(const std::string& set, const std::map<std::string, int>& files,
                       std::vector<std::string>& problems) {
    // Files with the same number fall together here, so a second padding of a number does not
    // count as another level.
    std::set<int> numbers;
    for (const auto& [name, number] : files) {
        numbers.insert(number);
        if (number < 1)
            problems.push_back(SetFile(set, name) + ": level numbers start at 1");
        else if (name != FileName(number))
            problems.push_back(SetFile(set, name) + ": level " + std::to_string(number) +
                               " must be named " + FileName(number));
    }
    // Needs at least one file, which FindLevelSets sees to by skipping folders without any. The
    // count is the highest number, not the number of files: 1, 2 and 4 give 4, and the loop below
    // reports 3 as missing.
    const int count = *numbers.rbegin();
    for (int number = 1; number < count; ++number)
        if (!numbers.contains(number))
            problems.push_back(SetFile(set, FileName(number)) + ": missing; the set runs to " +
                               FileName(count) + " and its numbers must not have gaps");
    return count;
}

// The template of one level, placed in the scene, checked and counted; problems
// are reported, not thrown.
void SurveyLevel(Engine::App& app, Engine::Resources& resources, const std::string& set, int number,
                 Survey& survey) {
    const std::string file = SetFile(set, FileName(number));
    try {
        const auto source = resources.RequireTemplate(SetFile(set, Tools::LevelFileStem(number)));
        Engine::Object& root = Engine::Instantiate(app.GetScene(), *source);
        const std::size_t levels = root.GetComponents<Level>().size();
        if (levels != 1)
            survey.Problems.push_back(file + ": the root object '" + root.Name() + "' has " +
                                      std::to_string(levels) +
                                      " Level components; a level template has exactly one");
        // Entries are added in level order, so level n lands at index n - 1, as DescribeDifference
        // assumes. A level that fails to load adds none and shifts the later ones, but its problem
        // stops Run before the list is used.
        if (set == RegularSetName) survey.Info.LevelMetas.push_back(CountCharacters(root));
        // Takes the level out of the scene before the next one is placed; the counting above has
        // to come first, since it walks this tree.
        app.GetScene().DestroyImmediate(root);
    } catch (const Engine::ContentError& error) {
        survey.Problems.push_back(error.what());  // names the file and the place
    } catch (const std::exception& error) {
        // Other exceptions need not say which level they came from, so the file is put in front.
        survey.Problems.push_back(file + ": " + error.what());
    }
}

void Print(std::ostream& stream, const std::string& line) {
    stream << ToolName << ": " << line << '\n';
}

// Wraps the one entry in a LevelInfo and cuts it out of the JSON again, so a message shows it with
// the same keys as the catalogue file.
std::string MetaText(const LevelMeta& meta) {
    LevelInfo single;
    single.LevelMetas = {meta};
    return single.ToJson()["LevelMetas"][0].dump();
}

std::string SetsText(const std::vector<LevelSet>& sets) {
    LevelInfo info;
    info.LevelSets = sets;
    return info.ToJson()["LevelSets"].dump();
}

// Starts with a semicolon because it is appended to a finished message.
std::string RerunHint(const std::filesystem::path& contentDir) {
    return "; run " + std::string(ToolName) + " --content " + contentDir.string() +
           " to rewrite it";
}

// Every level template of the sets, by resource path.
std::vector<std::string> TemplatesOf(const std::vector<LevelSet>& sets) {
    // Every number up to the count is listed without looking at the disk; that holds because a gap
    // is a problem, and Run stops on problems before it gets here.
    std::vector<std::string> templates;
    for (const LevelSet& set : sets)
        for (int number = 1; number <= set.Count; ++number)
            templates.push_back(SetFile(set.Name, Tools::LevelFileStem(number)));
    return templates;
}

// Prints a bake run's lines; gives its exit code.
int Report(const NavBake::BakeReport& report, const std::string& problemSuffix, std::ostream& out,
           std::ostream& err) {
    for (const std::string& problem : report.Problems) Print(err, problem + problemSuffix);
    // With any problem the notes are left out, and the result is 1.
    if (!report.Problems.empty()) return 1;
    for (const std::string& note : report.Notes) Print(out, note);
    return 0;
}

int Check(const std::filesystem::path& file, const LevelInfo& surveyed, std::ostream& out,
          std::ostream& err) {
    // The file lies directly in the content folder, as Run builds its path, so its parent is the
    // folder to name in the hint.
    const std::string rerun = RerunHint(file.parent_path());
    std::ifstream in(file);
    if (!in) {
        Print(err, std::string(CatalogueFileName) + ": missing" + rerun);
        return 1;
    }
    try {
        const LevelInfo committed =
            LevelInfo::FromJson(nlohmann::json::parse(in), CatalogueFileName);
        // An empty description means the two agree. The description names only the first
        // difference found, so fixing the file by hand may bring up another; rerunning the tool
        // replaces it whole.
        if (const std::string difference = DescribeDifference(committed, surveyed);
            !difference.empty()) {
            Print(err, std::string(CatalogueFileName) + ": out of date: " + difference + rerun);
            return 1;
        }
    } catch (const nlohmann::json::exception& error) {
        Print(err, std::string(CatalogueFileName) + ": not JSON: " + error.what() + rerun);
        return 1;
    } catch (const Engine::ContentError& error) {
        Print(err, error.what() + rerun);
        return 1;
    }
    Print(out, std::string(CatalogueFileName) + " is up to date");
    return 0;
}

// Takes its own copy of the info, so the time stamp goes into the file and not into the caller's
// survey.
int Write(const std::filesystem::path& file, LevelInfo info, std::ostream& out, std::ostream& err) {
    info.LastUpdated = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Binary mode keeps the line ends as written, so the file does not gain carriage returns on
    // Windows.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << info.ToJson().dump(4) << '\n';
    // Also catches a file that could not be opened: writing to such a stream does nothing and
    // leaves it failed.
    if (!stream) {
        Print(err, "cannot write " + file.string());
        return 1;
    }
    Print(out, "wrote " + file.string() + ": " + std::to_string(info.LevelCount) + " levels, " +
                   std::to_string(info.LevelSets.size()) + " level sets");
    return 0;
}

}  // namespace

std::vector<LevelSet> FindLevelSets(const std::filesystem::path& contentDir,
                                    std::vector<std::string>& problems) {
    std::vector<LevelSet> sets;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir)) {
        if (!entry.is_directory()) continue;
        const std::map<std::string, int> files = LevelFilesIn(entry.path());
        // A folder without level files is no set, and CheckNumbering cannot take an empty map.
        if (files.empty()) continue;
        const std::string name = entry.path().filename().string();
        sets.push_back({name, CheckNumbering(name, files, problems)});
    }
    // Directory iteration has no fixed order, and the lists of sets are compared element by
    // element, so without the sort an unchanged folder could look out of date.
    std::ranges::sort(sets, {}, &LevelSet::Name);
    return sets;
}

LevelMeta CountCharacters(const Engine::Object& levelRoot) {
    LevelMeta meta;
    meta.HostageCount = static_cast<int32_t>(levelRoot.GetComponentsInChildren<Hostage>().size());
    for (const Zombie* zombie : levelRoot.GetComponentsInChildren<Zombie>()) {
        // There is no default case: a zombie of a kind not listed would be counted nowhere, so a
        // new kind needs a case here and a field in LevelMeta.
        switch (zombie->ZombieType) {
            case ZombieType::Basic:
                ++meta.ZombieBasicCount;
                break;
            case ZombieType::Baseball:
                ++meta.ZombieBaseballCount;
                break;
            case ZombieType::Football:
                ++meta.ZombieAmericanFootballCount;
                break;
            case ZombieType::Boss:
                ++meta.ZombieBossCount;
                break;
            case ZombieType::Bomber:
                ++meta.ZombieBomberCount;
                break;
        }
    }
    return meta;
}

Survey SurveyContent(const std::filesystem::path& contentDir) {
    Survey survey;
    survey.Info.LevelSets = FindLevelSets(contentDir, survey.Problems);
    // Only the regular set sets the level count; other sets are listed and loaded but do not add
    // to it.
    survey.Info.LevelCount = survey.Info.GetLevelCountBySet(RegularSetName);

    Engine::App app;
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    // The templates carry components of the game, such as Level, Hostage and Zombie, so its types
    // are registered beside the engine's before the content is installed.
    RegisterGameComponents(registry);
    Engine::Resources& resources = Engine::InstallContent(app, contentDir, registry);
    // A number without a properly named file is passed over, because CheckNumbering has already
    // reported it and loading it would report it again.
    for (const LevelSet& set : survey.Info.LevelSets)
        for (int number = 1; number <= set.Count; ++number)
            if (std::filesystem::exists(contentDir / set.Name / FileName(number)))
                SurveyLevel(app, resources, set.Name, number, survey);
    return survey;
}

std::string DescribeDifference(const LevelInfo& committed, const LevelInfo& surveyed) {
    if (committed.LevelCount != surveyed.LevelCount)
        return "LevelCount is " + std::to_string(committed.LevelCount) + ", the templates make " +
               std::to_string(surveyed.LevelCount);
    if (committed.LevelSets != surveyed.LevelSets)
        return "LevelSets are " + SetsText(committed.LevelSets) + ", the templates make " +
               SetsText(surveyed.LevelSets);
    // Compares the shared part before the lengths, so that a changed level is named if there is
    // one. With three entries against four and the second changed, the answer is LevelMetas[1]
    // (Level002.json); with the first three equal, it is the two sizes.
    const std::size_t common = std::min(committed.LevelMetas.size(), surveyed.LevelMetas.size());
    for (std::size_t i = 0; i < common; ++i)
        if (committed.LevelMetas[i] != surveyed.LevelMetas[i])
            return "LevelMetas[" + std::to_string(i) + "] (" + FileName(static_cast<int>(i) + 1) +
                   ") is " + MetaText(committed.LevelMetas[i]) + ", the template makes " +
                   MetaText(surveyed.LevelMetas[i]);
    if (committed.LevelMetas.size() != surveyed.LevelMetas.size())
        return "LevelMetas has " + std::to_string(committed.LevelMetas.size()) +
               " entries, the templates make " + std::to_string(surveyed.LevelMetas.size());
    return "";
}

int Run(const std::filesystem::path& contentDir, bool check, std::ostream& out, std::ostream& err) {
    const Survey survey = SurveyContent(contentDir);
    for (const std::string& problem : survey.Problems) Print(err, problem);
    // Stops here so that a catalogue is neither written nor judged from an incomplete survey.
    if (!survey.Problems.empty()) return 1;
    const std::filesystem::path file = contentDir / CatalogueFileName;
    const std::vector<std::string> templates = TemplatesOf(survey.Info.LevelSets);
    if (check) {
        // Both checks run before either result is looked at, so one run reports a stale catalogue
        // and stale bakes together.
        const int catalogue = Check(file, survey.Info, out, err);
        const int bakes =
            Report(NavBake::CheckBakes(contentDir, templates), RerunHint(contentDir), out, err);
        return catalogue != 0 ? catalogue : bakes;
    }
    // The catalogue goes first, and if it cannot be written the bakes are not touched.
    if (const int written = Write(file, survey.Info, out, err); written != 0) return written;
    // No hint to rerun is added here, since this already is the run that rewrites the files.
    return Report(NavBake::WriteBakes(contentDir, templates), "", out, err);
}

}  // namespace Brisklet::Catalogue
