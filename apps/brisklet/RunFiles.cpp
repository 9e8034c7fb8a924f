/*
 * Finds the first output path whose opening for writing would destroy something the run needs.
 * FindOutputClash tests each output in command order against the inputs, the save files, the
 * content folder and the outputs before it. SameFile and Inside do the comparing, both on paths
 * made comparable by Resolved.
 */
#include "apps/brisklet/RunFiles.h"

#include <algorithm>
#include <system_error>

namespace Runner {
namespace {

namespace fs = std::filesystem;

// The save and the files SQLite keeps beside it while writing.
constexpr const char* StoreFiles[] = {"save.db", "save.db-journal", "save.db-wal", "save.db-shm"};

fs::path Resolved(const fs::path& path) {
    // Weakly canonical, because an output usually does not exist yet: links in the existing part
    // are followed, the rest is only tidied. On an error the path is compared as spelled.
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path.lexically_normal() : resolved;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // False when either file is missing, so the resolved paths decide then.
    if (fs::equivalent(a, b, error)) return true;  // hard links too
    return Resolved(a) == Resolved(b);
}

bool Inside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = Resolved(file).lexically_relative(Resolved(folder));
    // With the folder /c, /c/a.json gives "a.json" and is inside, /d/x gives "../d/x" and is not,
    // and /c itself gives ".".
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

std::optional<std::string> FindOutputClash(const RunFiles& files) {
    for (auto output = files.Outputs.begin(); output != files.Outputs.end(); ++output) {
        const auto refuse = [&](const std::string& what) {
            return output->Option + " " + output->Path.string() + " would overwrite " + what;
        };
        for (const NamedPath& input : files.Inputs)
            if (SameFile(output->Path, input.Path)) return refuse("the " + input.Option + " file");
        for (const char* store : StoreFiles)
            if (SameFile(output->Path, files.DataDir / store))
                return refuse("the saved game " + (files.DataDir / store).string());
        if (Inside(output->Path, files.ContentDir))
            return refuse("content in " + files.ContentDir.string());
        // Earlier outputs are enough: each pair is met once, when its later member is reached.
        for (auto other = files.Outputs.begin(); other != output; ++other)
            if (SameFile(output->Path, other->Path))
                return refuse("the " + other->Option + " file");
    }
    return std::nullopt;
}

}  // namespace Runner
