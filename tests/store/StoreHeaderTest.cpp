// SQLite stays behind the store: no public engine header names its API, so
// code that includes the engine needs neither its header nor its types.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreHeaderTest, NoPublicEngineHeaderNamesSqlite) {
    const fs::path engine = fs::path(BRISKLET_SOURCE_DIR) / "engine";
    const fs::path hidden = engine / "store" / "sqlite";
    std::vector<std::string> offenders;
    std::size_t headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".h" || file.parent_path() == hidden) continue;
        ++headers;
        if (TestSupport::ReadText(file).find("sqlite3") != std::string::npos)
            offenders.push_back(fs::relative(file, engine).string());
    }
    EXPECT_GT(headers, 0u);
    EXPECT_EQ(offenders, std::vector<std::string>{});
}

}  // namespace
