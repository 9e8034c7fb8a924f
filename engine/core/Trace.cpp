/*
 * Counts events by name and, while a file is open, writes each as one JSON line that begins with
 * the current frame and time. Writes and flushes end in a check of the stream, which logs the
 * first failure per opened file. Closing adds the totals, and since the destructor closes too, the
 * Time passed in must outlive the trace.
 */
#include "engine/core/Trace.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

Trace::Trace(const Time& time) : m_Time(time), m_ErrorsBefore(Log::ErrorCount()) {}

void Trace::Open(const std::filesystem::path& path) {
    Close();
    m_File.open(path, std::ios::out | std::ios::trunc);
    if (!m_File) throw std::runtime_error("cannot write trace file " + path.string());
    m_Path = path;
    m_WriteFailed = false;
}

// The stream buffers, so a failure may show some frames after the line it belongs to; the frame
// logged is the one where it was noticed.
void Trace::CheckWritten() {
    if (m_File.good() || m_WriteFailed) return;
    m_WriteFailed = true;
    Log::Error("cannot write trace file {} (noticed at frame {}): the trace is incomplete",
               m_Path.string(), m_Time.FrameCount());
}

nlohmann::ordered_json Trace::Header(std::string_view event) const {
    nlohmann::ordered_json line;
    line["frame"] = m_Time.FrameCount();
    line["time"] = m_Time.GameTime();
    line["event"] = event;
    return line;
}

void Trace::Write(std::string_view event, const nlohmann::ordered_json& fields) {
    auto it = m_Counts.find(event);
    if (it == m_Counts.end()) it = m_Counts.emplace(std::string(event), 0).first;
    ++it->second;
    if (!m_File.is_open()) return;
    nlohmann::ordered_json line = Header(event);
    for (const auto& [key, value] : fields.items()) line[key] = value;
    m_File << line.dump() << '\n';
    CheckWritten();
}

void Trace::Flush() {
    if (!m_File.is_open()) return;
    m_File.flush();
    CheckWritten();
}

void Trace::Close() {
    if (!m_File.is_open()) return;
    // Built from Header rather than through Write, so the summary is not among its own event
    // counts.
    nlohmann::ordered_json summary = Header("Summary");
    summary["frames"] = m_Time.FrameCount();
    summary["realTime"] = m_Time.RealTime();
    // With 2 errors logged before the trace was made and 5 now, this gives 3.
    summary["errors"] = Log::ErrorCount() - m_ErrorsBefore;
    summary["events"] = m_Counts;
    m_File << summary.dump() << '\n';
    Flush();
    m_File.close();
}

uint64_t Trace::Count(std::string_view event) const {
    auto it = m_Counts.find(event);
    return it == m_Counts.end() ? 0 : it->second;
}

}  // namespace Engine
