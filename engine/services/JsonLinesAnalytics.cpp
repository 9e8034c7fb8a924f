#include "engine/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

constexpr std::string_view kSocial = "social";
constexpr std::string_view kPublisher = "publisher";
constexpr std::string_view kAttribution = "attribution";
// Lines are small; the last whole one is always within this tail of a file.
constexpr std::uintmax_t kTailBytes = 64 * 1024;
constexpr std::size_t kBatch = 256;

std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(folder.string() + ": cannot create it: " + error.message());
    return folder;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(App& app, const std::filesystem::path& folder)
    : m_App(app), m_Folder(MadeFolder(folder)), m_Queue(m_Folder / "queue.db") {
    SocialClient::SetCurrent(this);
    PublisherClient::SetCurrent(this);
    AttributionClient::SetCurrent(this);
    // What an earlier run left queued goes out first.
    Deliver();
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (SocialClient::Current() == this) SocialClient::SetCurrent(nullptr);
    if (PublisherClient::Current() == this) PublisherClient::SetCurrent(nullptr);
    if (AttributionClient::Current() == this) AttributionClient::SetCurrent(nullptr);
}

void JsonLinesAnalytics::Initialize(std::function<void()> onInitialized) {
    m_Initialized = true;
    if (onInitialized) onInitialized();
}

void JsonLinesAnalytics::ActivateApp() {
    if (m_Initialized) Accept(kSocial, "ActivateApp", nullptr, AnalyticsParams::object(), {});
}

void JsonLinesAnalytics::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                     const AnalyticsParams& params) {
    if (!m_Initialized) return;
    Accept(kSocial, name, valueToSum ? nlohmann::ordered_json(*valueToSum) : nullptr, params, {});
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, int level,
                                     const AnalyticsParams& params) {
    Accept(kPublisher, name, nullptr, params, level);
}
void JsonLinesAnalytics::LevelStarted(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelStarted", level, params, level);
}
void JsonLinesAnalytics::LevelCompleted(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelCompleted", level, params, level);
}
void JsonLinesAnalytics::LevelFailed(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelFailed", level, params, level);
}

void JsonLinesAnalytics::TrackEvent(std::string_view token) {
    Accept(kAttribution, token, nullptr, AnalyticsParams::object(), {});
}

void JsonLinesAnalytics::Accept(std::string_view service, std::string_view name,
                                nlohmann::ordered_json value, const AnalyticsParams& params,
                                std::optional<int> level) {
    const AnalyticsParams parameters = params.is_null() ? AnalyticsParams::object() : params;
    m_App.GetTrace().Write("AnalyticsEvent", {{"service", service},
                                              {"name", name},
                                              {"value", value},
                                              {"params", parameters}});
    nlohmann::ordered_json line = {{"name", name}};
    if (level) line["level"] = *level;
    line["value"] = std::move(value);
    line["params"] = parameters;
    m_Held.emplace_back(service, line.dump());
    Deliver();
}

bool JsonLinesAnalytics::QueueHeld() {
    while (!m_Held.empty()) {
        try {
            m_Queue.Push(m_Held.front().first, m_Held.front().second);
        } catch (const std::runtime_error& e) {
            if (!m_FailureReported) Log::Warning("analytics events wait in memory: {}", e.what());
            m_FailureReported = true;
            return false;
        }
        m_Held.pop_front();
    }
    return true;
}

void JsonLinesAnalytics::Deliver() {
    // Held events are newer than every queued one, so they queue before delivery.
    const bool queued = QueueHeld();
    try {
        for (;;) {
            const std::vector<QueuedEvent> events = m_Queue.Oldest(kBatch);
            for (const QueuedEvent& event : events) {
                if (event.Id > LastWritten(event.Service) && !Append(event)) return;
                m_Queue.Remove(event.Id);
            }
            if (events.size() < kBatch) break;
        }
    } catch (const std::runtime_error& e) {
        if (!m_FailureReported) Log::Warning("analytics delivery waits: {}", e.what());
        m_FailureReported = true;
        return;
    }
    if (queued) m_FailureReported = false;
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
        const std::uintmax_t whole = end == std::string::npos ? start : start + end + 1;
        if (whole < size) {
            Log::Warning("{}: cutting off a torn last line", path.string());
            if (::truncate(path.c_str(), static_cast<off_t>(whole)) != 0)
                Log::Warning("{}: cannot cut off its torn last line", path.string());
        }
        if (end != std::string::npos) {
            const std::size_t begin = tail.rfind('\n', end == 0 ? 0 : end - 1);
            const std::size_t from = begin == std::string::npos || end == 0 ? 0 : begin + 1;
            const auto lastLine =
                nlohmann::json::parse(tail.substr(from, end - from), nullptr, false);
            if (lastLine.is_object() && lastLine.contains("seq") && lastLine["seq"].is_number())
                last = lastLine["seq"].get<int64_t>();
        }
    }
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
    if (!m_FailureReported) Log::Warning("{}: cannot append an analytics event", path.string());
    m_FailureReported = true;
    return false;
}

void JsonLinesAnalytics::OnLateFrame(App&) {
    if (!m_Held.empty() || m_Queue.Size() > 0) Deliver();
}

}  // namespace Engine
