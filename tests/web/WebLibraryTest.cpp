// What keeps the web build compiling when a change is tried on the desktop
// alone: the standard library names the sources use, against those the web
// build is known to have, and the shims' cases against the desktop's library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "toolchain/web/check/LibraryCases.h"

namespace {

const std::filesystem::path Root = BRISKLET_SOURCE_DIR;

// Binary, so line ends reach the comparisons unchanged. A file that can't be opened gives an empty
// string and no error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One name to a line, kept exactly as written: a trailing space would become part of the name and
// match nothing in the sources.
std::set<std::string> KnownNames() {
    std::set<std::string> names;
    std::istringstream lines(ReadFile(Root / "toolchain/web/std-names.txt"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

TEST(WebStandardLibrary, SourcesUseOnlyNamesTheWebBuildHas) {
    const std::set<std::string> known = KnownNames();
    // Without this an unreadable list would show up as every name in the sources being unknown.
    ASSERT_FALSE(known.empty());
    // Takes at most one nested name: std::string::npos is looked up whole, not as std::string, so
    // the list needs an entry for each such pair.
    const std::regex name(R"(std::[a-z_][a-z0-9_]*(::[a-z_][a-z0-9_]*)?)");
    std::set<std::string> unknown;
    for (const char* folder : {"engine", "game", "apps/web", "toolchain/web/check"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Root / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::istringstream lines(ReadFile(entry.path()));
            for (std::string line; std::getline(lines, line);) {
                // Drops a trailing comment, so names mentioned only there don't count. With no
                // comment, find gives npos and substr keeps the whole line.
                line = line.substr(0, line.find("//"));
                for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it)
                    if (!known.contains(it->str()))
                        unknown.insert(it->str() + " (" +
                                       std::filesystem::relative(entry.path(), Root).string() + ")");
            }
        }
    // The set has sorted the entries and dropped repeats, so a name is listed once for each file
    // that uses it.
    std::string list;
    for (const std::string& entry : unknown) list += "\n  " + entry;
    EXPECT_TRUE(unknown.empty())
        << "not yet known to be in Emscripten's standard library:" << list
        << "\nBuild the web bundle (scripts/test --web). Where it compiles, add the name to "
           "toolchain/web/std-names.txt; where it does not, write it without that name, or "
           "shim it in toolchain/web/include with a case in toolchain/web/check.";
}

// The text is compared as a whole, so a case added to LibraryCases needs its output added to the
// text file too.
TEST(WebStandardLibrary, DesktopLibraryPrintsTheShimCases) {
    EXPECT_EQ(WebCheck::LibraryCases(), ReadFile(Root / "toolchain/web/check/LibraryCases.txt"));
}

}  // namespace
