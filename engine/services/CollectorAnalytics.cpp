/*
 * Moves events from the durable queue to an HTTP collector in batches, driven by repeated Deliver
 * calls. A call first queues held events, then polls the request in flight, and once that is
 * settled sends the oldest batch if the retry time has come. Finish either removes an acknowledged
 * batch from the queue or sets the next retry time. m_InFlight and m_SentThrough tie an answer to
 * the batch it belongs to.
 */
#include "engine/services/CollectorAnalytics.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

std::optional<std::string> ReadCollectorUrl(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    // A parse failure yields a discarded value, not an exception, so broken text, an array and a
    // missing key all end at the same end() test.
    const auto url = settings.is_object() ? settings.find("url") : settings.end();
    if (url == settings.end() || !url->is_string() || !IsHttpUrl(url->get<std::string>())) {
        Log::Error(
            "{}: /url: expected an http:// or https:// address; analytics stay in the "
            "data folder",
            file.string());
        return std::nullopt;
    }
    return url->get<std::string>();
}

CollectorAnalytics::CollectorAnalytics(App& app, const std::filesystem::path& folder,
                                       std::string url, std::unique_ptr<HttpPoster> poster)
    : QueuedAnalytics(app, folder, "collector.db"),
      m_Url(std::move(url)),
      m_Poster(std::move(poster)) {
    // What an earlier run left queued goes out first.
    Deliver();
}

CollectorAnalytics::~CollectorAnalytics() {
    // A collector already failing at exit gets no attempt, since m_RetrySeconds is above 0 and the
    // loop never starts. Otherwise batches follow one another until no work is left or the
    // deadline passes.
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ExitSeconds));
    // Stops at the first failure: a collector that is down gets no more time.
    while (Clock::now() < deadline && m_RetrySeconds == 0 && (m_InFlight || HasWork())) {
        m_NextAttempt = Clock::now();
        Deliver();
        if (m_InFlight) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The poster's thread ends before the queue it reports to.
    m_Poster.reset();
}

void CollectorAnalytics::Deliver() {
    // Held events are newer than every queued one, so they queue before delivery.
    QueueHeld();
    if (m_InFlight) {
        const std::optional<HttpOutcome> outcome = m_Poster->Poll();
        if (!outcome) return;
        m_InFlight = false;
        Finish(*outcome);
    }
    // After an acknowledged batch the retry time is already past, so the next batch leaves in this
    // same call.
    if (Clock::now() >= m_NextAttempt) SendNextBatch();
}

void CollectorAnalytics::Finish(const HttpOutcome& outcome) {
    if (!outcome.Acknowledged) {
        // Successive failures wait 0.5, 1, 2, 4, 8 and 16 s, then 30 s, where doubling would give
        // 32.
        m_RetrySeconds = m_RetrySeconds == 0 ? FirstRetrySeconds
                                             : std::min(m_RetrySeconds * 2, LastRetrySeconds);
        m_NextAttempt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(m_RetrySeconds));
        WarnOnce(
            fmt::format("{}: analytics events wait for the collector: {}", m_Url, outcome.Problem));
        return;
    }
    try {
        // Removing by id rather than by count stays right even if the queue dropped some of these
        // events for its bound while the request ran.
        m_Queue.RemoveThrough(m_SentThrough);
    } catch (const std::runtime_error& e) {
        // Sent again later; the collector knows them by their seqs.
        WarnOnce(std::string("analytics delivery waits: ") + e.what());
        return;
    }
    if (m_RetrySeconds > 0) Log::Info("{}: the collector takes analytics events again", m_Url);
    m_RetrySeconds = 0;
    Recovered();
}

void CollectorAnalytics::SendNextBatch() {
    std::vector<QueuedEvent> events;
    try {
        events = m_Queue.Oldest(BatchSize);
    } catch (const std::runtime_error& e) {
        WarnOnce(std::string("analytics delivery waits: ") + e.what());
        return;
    }
    if (events.empty()) return;
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const QueuedEvent& event : events) {
        nlohmann::ordered_json line = {{"seq", event.Id}, {"service", event.Service}};
        const nlohmann::ordered_json queued = nlohmann::ordered_json::parse(event.Line);
        // Merged after seq and service, so the stored members follow them in their own order.
        for (const auto& [key, value] : queued.items()) line[key] = value;
        batch.push_back(std::move(line));
    }
    // Oldest returns ascending ids, so the last one covers the batch: ids 5, 7 and 9 give 9.
    m_SentThrough = events.back().Id;
    m_InFlight = true;
    m_Poster->Start(m_Url, nlohmann::ordered_json{{"events", std::move(batch)}}.dump());
}

}  // namespace Engine
