#pragma once
// The analytics clients of the desktop and browser builds: each service's
// events become JSON Lines in the data folder ("analytics/social.jsonl",
// "publisher.jsonl", "attribution.jsonl"), each line an object of "seq" (the
// event's queue id, growing across runs), "name", "value" (or null) and
// "params"; publisher lines also carry "level".
//
// An event goes first into the durable queue ("analytics/queue.db") and is
// appended to its file from there, then removed from the queue. A line that
// was appended before a kill removed it is recognised by its seq and not
// written again; a torn last line is cut off when the file is next opened; an
// append that fails (a full disk) is undone and tried again on a later frame,
// with one warning. An event the queue itself cannot take (its disk full too)
// is held in memory and queued on a later frame.
//
// Becomes the current client of all three services. The social client is
// initialised as soon as it is asked to be. Trace: "AnalyticsEvent" (service,
// name, value, params) for every event accepted; for publisher level calls the
// value is the level number.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/services/AnalyticsClients.h"
#include "engine/services/EventQueue.h"

namespace Engine {

class JsonLinesAnalytics : public Module,
                           public SocialClient,
                           public PublisherClient,
                           public AttributionClient {
public:
    ModuleRank Rank() const override { return ModuleRank::Services; }

    // Creates the folder and the queue under it; throws std::runtime_error naming it.
    JsonLinesAnalytics(App& app, const std::filesystem::path& folder);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    bool IsInitialized() const override { return m_Initialized; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const AnalyticsParams& params) override;

    void CustomEvent(std::string_view name, int level, const AnalyticsParams& params) override;
    void LevelStarted(int level, const AnalyticsParams& params) override;
    void LevelCompleted(int level, const AnalyticsParams& params) override;
    void LevelFailed(int level, const AnalyticsParams& params) override;

    void TrackEvent(std::string_view token) override;

    // Appends what the queue holds to the files; stops at the first failure.
    void Deliver();
    std::size_t Waiting() const { return m_Queue.Size(); }

    void OnLateFrame(App&) override;

private:
    void Accept(std::string_view service, std::string_view name, nlohmann::ordered_json value,
                const AnalyticsParams& params, std::optional<int> level);
    // The seq of the last whole line in the service's file, cutting off a torn one.
    int64_t LastWritten(const std::string& service);
    bool Append(const QueuedEvent& event);
    // Moves the held events into the queue; false while it cannot take them.
    bool QueueHeld();

    App& m_App;
    std::filesystem::path m_Folder;
    EventQueue m_Queue;
    std::deque<std::pair<std::string, std::string>> m_Held;
    std::map<std::string, int64_t> m_LastWritten;
    bool m_Initialized = false;
    bool m_FailureReported = false;
};

}  // namespace Engine
