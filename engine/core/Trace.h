#pragma once
// The run's trace: JSON Lines, one event a line, written by any subsystem.
//   {"frame":N,"time":T,"event":"Name", ...fields}
// Closing it writes a last line {"frame":N,"time":T,"event":"Summary",...}.
// While no file is open, events are counted but not written.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Time;

class Trace {
public:
    explicit Trace(const Time& time) : m_Time(time) {}
    ~Trace() { Close(); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Throws std::runtime_error naming the path when it cannot be created.
    void Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_File.is_open(); }

    // `fields` is a JSON object whose members follow frame, time and event.
    void Write(std::string_view event,
               const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    // Hands the lines written so far to the file, for a reader that follows it.
    void Flush() { m_File.flush(); }

    // Writes the Summary line (event counts by name, frames, times) and closes.
    void Close();

    uint64_t Count(std::string_view event) const;

private:
    nlohmann::ordered_json Header(std::string_view event) const;

    const Time& m_Time;
    std::ofstream m_File;
    std::map<std::string, uint64_t, std::less<>> m_Counts;
};

}  // namespace Engine
