#pragma once
// Holds a data folder for the life of one run, so that a second run on the same
// folder cannot overwrite the first one's saves. The lock is the system's
// advisory lock on "brisklet.lock" in the folder, which ends with the process
// however the process ends.

#include <filesystem>
#include <stdexcept>

namespace Engine {

// Another run holds the folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Takes the lock without waiting. Throws DataFolderInUse when another process
    // holds it, std::runtime_error when the lock file cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_File = -1;
};

}  // namespace Engine
