// Content is what the engine's modules stand on: it may include only the core and
// itself, so that physics, navigation, cameras and the rest can build on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(ContentLayer, IncludesOnlyTheCoreAndItself) {
    const std::filesystem::path folder =
        std::filesystem::path(BRISKLET_SOURCE_DIR) / "engine/content";
    const std::regex include(R"re(#include "(engine/[^/"]+)/)re");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include)) {
                EXPECT_TRUE(match[1] == "engine/core" || match[1] == "engine/content")
                    << entry.path().filename().string() << ":" << number << ": " << line;
            }
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
