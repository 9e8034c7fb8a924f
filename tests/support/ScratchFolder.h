#pragma once
// A folder of its own for each test, removed afterwards. Named after the test
// (or its suite, while the suite sets up) and the process, since ctest runs
// tests in parallel processes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace TestSupport {

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> next{0};
        const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
        std::string name = tests.current_test_info()
                               ? std::string(tests.current_test_info()->test_suite_name()) + "." +
                                     tests.current_test_info()->name()
                               : std::string(tests.current_test_suite()->name());
        name += "-" + std::to_string(::getpid()) + "-" + std::to_string(next++);
        std::ranges::replace(name, '/', '_');
        m_Path = std::filesystem::path(::testing::TempDir()) / ("brisklet-" + name);
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    // relative is a file name with its extension: "Prefabs/Zombie.json". Returns the file.
    std::filesystem::path Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = m_Path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::string Read(const std::string& relative) const { return ReadText(m_Path / relative); }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(m_Path / relative);
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace TestSupport
