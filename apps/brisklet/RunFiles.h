#pragma once
// The files one run reads and writes, checked before anything is opened: an
// output must never be one of the inputs, the save or another output, since
// opening it for writing would destroy it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Runner {

struct NamedPath {
    std::string Option;  // "--trace"
    std::filesystem::path Path;
};

struct RunFiles {
    std::vector<NamedPath> Inputs;
    std::filesystem::path ContentDir;
    std::filesystem::path DataDir;
    std::vector<NamedPath> Outputs;
};

// The message for the first output that would overwrite something of the run,
// or none. Links and relative spellings are seen through.
std::optional<std::string> FindOutputClash(const RunFiles& files);

}  // namespace Runner
