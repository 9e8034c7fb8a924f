/*
 * Opens or creates the folder's lock file and holds an flock through its descriptor until
 * destruction.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "brisklet.lock";
    // Without O_CLOEXEC, an exec'd child would inherit the descriptor and could hold the lock past
    // this run's end.
    m_File = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_File < 0)
        throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), strerror(errno)));
    if (flock(m_File, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    // The destructor doesn't run when the constructor throws; errno is copied first because close
    // may change it.
    close(m_File);
    if (error == EWOULDBLOCK)
        throw DataFolderInUse(
            fmt::format("data folder {} is in use by another run", folder.string()));
    throw std::runtime_error(fmt::format("cannot lock {}: {}", path.string(), strerror(error)));
}

DataFolderLock::~DataFolderLock() {
    close(m_File);
}

}  // namespace Engine
