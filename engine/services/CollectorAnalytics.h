#pragma once
// The analytics clients' optional destination: a collector at an HTTP address
// that takes batches of events. Each batch is one POST of
//
//   {"events": [{"seq": 7, "service": "social", "name": "StartLevel",
//                "value": null, "params": {"Level": "3"}}, ...]}
//
// (publisher events carry "level" too), the oldest waiting events first, up
// to 100 of them. A 2xx answer acknowledges the whole batch, which then leaves
// the durable queue ("analytics/collector.db"); anything else (another status,
// a refused connection, a timeout) leaves it queued, and the same events go
// again after a wait that doubles from 0.5 s up to 30 s while the collector
// keeps failing. A kill between the collector's answer and the removal sends a
// batch again; its seqs, which only grow, let the collector know it already
// has those. One request is in flight at a time and the frame never waits for
// it. On a clean exit what still waits is sent for up to two seconds; what is
// left goes at the next start.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/HttpPoster.h"
#include "engine/services/QueuedAnalytics.h"

namespace Engine {

// The collector's address from a settings file, {"url": "https://..."}: nothing
// when the file is missing, and nothing with the problem logged (file and place)
// when it is not a JSON object whose "url" is an http(s) address.
std::optional<std::string> ReadCollectorUrl(const std::filesystem::path& file);

class CollectorAnalytics final : public QueuedAnalytics {
public:
    static constexpr std::size_t BatchSize = 100;
    static constexpr double FirstRetrySeconds = 0.5;
    static constexpr double LastRetrySeconds = 30;
    static constexpr double ExitSeconds = 2;

    // Creates the folder and the queue under it; throws std::runtime_error naming it.
    CollectorAnalytics(App& app, const std::filesystem::path& folder, std::string url,
                       std::unique_ptr<HttpPoster> poster);
    ~CollectorAnalytics() override;

    // Takes in the answer to the batch in flight, and starts the next one when due.
    void Deliver() override;

private:
    using Clock = std::chrono::steady_clock;

    void Finish(const HttpOutcome& outcome);
    void SendNextBatch();

    std::string m_Url;
    std::unique_ptr<HttpPoster> m_Poster;
    bool m_InFlight = false;
    int64_t m_SentThrough = 0;  // the newest seq of the batch in flight
    double m_RetrySeconds = 0;  // 0 while the collector answers
    Clock::time_point m_NextAttempt = Clock::now();
};

}  // namespace Engine
