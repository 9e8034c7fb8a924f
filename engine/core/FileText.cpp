#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

[[noreturn]] void FailWithErrno() {
    throw FileTextError(std::string("cannot read the file (") + std::strerror(errno) + ")");
}

}  // namespace

std::string ReadFileText(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) FailWithErrno();
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) FailWithErrno();
    if (!S_ISREG(status.st_mode)) throw FileTextError("is not a regular file");
    const auto tooLarge = [maxBytes] {
        return FileTextError("is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::size_t>(status.st_size) > maxBytes) throw tooLarge();

    // Read until the end rather than trusting the size: the file may be growing.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) FailWithErrno();
        if (got == 0) return text;
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) throw tooLarge();
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool IsRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace Engine
