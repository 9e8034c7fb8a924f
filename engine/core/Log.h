#pragma once
// The engine's debug log: one logger with levels, to standard error by default
// and optionally to a file. Tests capture its lines with Log::Capture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Error-level lines written since the program started, dropped or not.
uint64_t ErrorCount();

// Lines below this level are dropped. The default is Info.
void SetLevel(Level level);

// Sends the log to a file instead of standard error. Throws std::runtime_error
// naming the path when the file cannot be opened.
void SendToFile(const std::filesystem::path& path);
// Back to standard error only.
void SendToStandardError();

// Whether a line could not be written to the log file (a full disk). The first
// failure is told once on standard error; later lines are lost as quietly.
bool WriteFailed();

// Records every line written while it lives (all levels), for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool Contains(std::string_view text) const;

private:
    friend void Write(Level, std::string_view);
    std::vector<std::string> m_Lines;
};

}  // namespace Engine::Log
