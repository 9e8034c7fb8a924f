#pragma once
// A content folder of its own for each test, removed afterwards, and the tools'
// runs on it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/catalogue/Catalogue.h"

namespace ToolsTest {

inline const std::filesystem::path CommittedContent =
    std::filesystem::path(BRISKLET_SOURCE_DIR) / "content";

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

inline Outcome RunCatalogue(const std::filesystem::path& contentDir, bool check) {
    std::ostringstream out, err;
    const int code = Brisklet::Catalogue::Run(contentDir, check, out, err);
    return {code, out.str(), err.str()};
}

class ScratchContent {
public:
    ScratchContent() {
        // Named after the test (or the suite, while it sets up) and the process,
        // since ctest runs tests in parallel processes.
        static std::atomic<int> next{0};
        const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
        std::string name = tests.current_test_info()
                               ? std::string(tests.current_test_info()->test_suite_name()) + "." +
                                     tests.current_test_info()->name()
                               : std::string(tests.current_test_suite()->name());
        name += "-" + std::to_string(::getpid()) + "-" + std::to_string(next++);
        std::ranges::replace(name, '/', '_');
        m_Path = std::filesystem::path(::testing::TempDir()) / ("brisklet-tools-" + name);
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchContent() { std::filesystem::remove_all(m_Path); }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    // relative is a file name with its extension: "Levels/Level001.json".
    void Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = m_Path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const { return ReadText(m_Path / relative); }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(m_Path / relative);
    }

    // The committed building blocks and materials, for generated levels.
    void CopyCommittedBlocks() const {
        std::filesystem::copy(CommittedContent / "Prefabs", m_Path / "Prefabs",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(CommittedContent / "Materials.json", m_Path / "Materials.json");
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace ToolsTest
