#pragma once
// Whole files read as text, safely: only regular files (a FIFO or a device would
// block or never end) and only up to a size the caller names, far above any real
// file of its kind.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

// What is wrong with a file, without its name: callers say which file it is.
class FileTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes. Throws FileTextError "cannot read the file (reason)", "is not a
// regular file" or "is larger than N bytes". Never blocks on special files.
std::string ReadFileText(const std::filesystem::path& file, std::size_t maxBytes);

// Whether the path names a regular file (following links); false when it cannot be looked at.
bool IsRegularFile(const std::filesystem::path& file);

}  // namespace Engine
