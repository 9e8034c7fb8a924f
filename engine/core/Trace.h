#pragma once
// The run's trace: JSON Lines, one event a line, written by any subsystem.
//   {"frame":N,"time":T,"event":"Name", ...fields}
// Closing it writes a last line {"frame":N,"time":T,"event":"Summary",...},
// which counts the error-level log lines of the run (since the trace was made).
// While no file is open, events are counted but not written.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

class Time;

class Trace {
public:
    explicit Trace(const Time& time);
    ~Trace() { Close(); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Throws std::runtime_error naming the path when it cannot be created.
    void Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_File.is_open(); }

    // `fields` is a JSON object whose members follow frame, time and event.
    void Write(std::string_view event,
               const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    // Writes out what is buffered, checking that it could be.
    void Flush();

    // Writes the Summary line (frames, times, errors, event counts by name) and closes.
    void Close();

    uint64_t Count(std::string_view event) const;

    // Whether a line could not be written (a full disk); logged once, when it happens.
    bool WriteFailed() const { return m_WriteFailed; }

private:
    nlohmann::ordered_json Header(std::string_view event) const;
    void CheckWritten();

    const Time& m_Time;
    uint64_t m_ErrorsBefore;  // error lines logged before the run
    std::ofstream m_File;
    std::filesystem::path m_Path;
    bool m_WriteFailed = false;
    std::map<std::string, uint64_t, std::less<>> m_Counts;
};

// A point or direction as an event field: [x, y, z].
inline nlohmann::ordered_json TraceVector(Vec3 v) {
    return nlohmann::ordered_json::array({v.x, v.y, v.z});
}

}  // namespace Engine
