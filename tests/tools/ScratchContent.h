#pragma once
// A content folder of its own for each test, removed afterwards, and the tools'
// runs on it.

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tools/catalogue/Catalogue.h"

namespace ToolsTest {

inline const std::filesystem::path CommittedContent =
    std::filesystem::path(BRISKLET_SOURCE_DIR) / "content";

using TestSupport::ReadText;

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

class ScratchContent : public TestSupport::ScratchFolder {
public:
    // The committed building blocks and materials, for generated levels.
    void CopyCommittedBlocks() const {
        std::filesystem::copy(CommittedContent / "Prefabs", Path() / "Prefabs",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(CommittedContent / "Materials.json", Path() / "Materials.json");
        // The characters' limb animations come with them.
        std::filesystem::copy(CommittedContent / "Animations", Path() / "Animations",
                              std::filesystem::copy_options::recursive);
    }
};

}  // namespace ToolsTest
