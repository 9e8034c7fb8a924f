/*
 * Moves events from the durable queue into one append-only file per service, at construction and
 * on each Deliver. For an event it finds the last seq its file holds, appends the event only if
 * its id is higher, and then removes it from the queue. A stop between append and removal
 * therefore leaves an event that the next run drops instead of writing twice. A failed append ends
 * the pass with the rest still queued.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Lines are small; the last whole one is always within this tail of a file.
constexpr std::uintmax_t kTailBytes = 64 * 1024;
constexpr std::size_t kBatch = 256;

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(App& app, const std::filesystem::path& folder)
    : QueuedAnalytics(app, folder, "queue.db") {
    // What an earlier run left queued goes out first.
    Deliver();
}

void JsonLinesAnalytics::Deliver() {
    // Held events are newer than every queued one, so they queue before delivery.
    const bool queued = QueueHeld();
    try {
        // A batch shorter than 256 means the queue is drained: 600 events come as 256, 256 and 88.
        // A failed append returns at once, so later events cannot overtake the one that stays
        // queued.
        for (;;) {
            const std::vector<QueuedEvent> events = m_Queue.Oldest(kBatch);
            for (const QueuedEvent& event : events) {
                // LastWritten has to run before Append: its first call for a service cuts off a
                // torn end that the new line would otherwise join.
                if (event.Id > LastWritten(event.Service) && !Append(event)) return;
                m_Queue.Remove(event.Id);
            }
            if (events.size() < kBatch) break;
        }
    } catch (const std::runtime_error& e) {
        WarnOnce(std::string("analytics delivery waits: ") + e.what());
        return;
    }
    if (queued) Recovered();
}

int64_t JsonLinesAnalytics::LastWritten(const std::string& service) {
    if (auto known = m_LastWritten.find(service); known != m_LastWritten.end())
        return known->second;
    const std::filesystem::path path = m_Folder / (service + ".jsonl");
    int64_t last = 0;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > 0) {
        const std::uintmax_t start = size > kTailBytes ? size - kTailBytes : 0;
        std::ifstream file(path, std::ios::binary);
        file.seekg(static_cast<std::streamsize>(start));
        std::string tail(static_cast<std::size_t>(size - start), '\0');
        file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
        const std::size_t end = tail.rfind('\n');
        // For a 7-byte file of "a", newline, "b", newline, "hal", end is 3 and whole is 4, so the
        // file keeps 4 bytes; begin is then 1 and the last line is the "b" at 2.
        const std::uintmax_t whole = end == std::string::npos ? start : start + end + 1;
        if (whole < size) {
            Log::Warning("{}: cutting off a torn last line", path.string());
            if (::truncate(path.c_str(), static_cast<off_t>(whole)) != 0)
                Log::Warning("{}: cannot cut off its torn last line", path.string());
        }
        if (end != std::string::npos) {
            const std::size_t begin = tail.rfind('\n', end == 0 ? 0 : end - 1);
            const std::size_t from = begin == std::string::npos || end == 0 ? 0 : begin + 1;
            // Parsing without exceptions turns a damaged line into a value that is no object,
            // which leaves last at 0.
            const auto lastLine =
                nlohmann::json::parse(tail.substr(from, end - from), nullptr, false);
            if (lastLine.is_object() && lastLine.contains("seq") && lastLine["seq"].is_number())
                last = lastLine["seq"].get<int64_t>();
        }
    }
    // The file is read once per service and run; from here on Append keeps the number current.
    m_LastWritten[service] = last;
    return last;
}

bool JsonLinesAnalytics::Append(const QueuedEvent& event) {
    const std::filesystem::path path = m_Folder / (event.Service + ".jsonl");
    nlohmann::ordered_json line = {{"seq", event.Id}};
    const nlohmann::ordered_json queued = nlohmann::ordered_json::parse(event.Line);
    for (const auto& [key, value] : queued.items()) line[key] = value;
    const std::string text = line.dump() + '\n';
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct stat before {};
    // The size taken here is what a short write is cut back to; a write that fails outright
    // returns -1 and leaves nothing to undo.
    bool written = file >= 0 && ::fstat(file, &before) == 0;
    if (written) {
        const ssize_t count = ::write(file, text.data(), text.size());
        written = count == static_cast<ssize_t>(text.size());
        // Half a line would hide the next one's start; the event stays queued.
        if (!written && count > 0 && ::ftruncate(file, before.st_size) != 0)
            Log::Warning("{}: cannot cut off a half-written line", path.string());
    }
    if (file >= 0) ::close(file);
    if (written) {
        m_LastWritten[event.Service] = event.Id;
        return true;
    }
    WarnOnce(path.string() + ": cannot append an analytics event");
    return false;
}

}  // namespace Engine
