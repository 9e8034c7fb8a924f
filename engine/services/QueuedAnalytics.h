#pragma once
// The analytics clients of the desktop and browser builds, up to the durable
// queue: every event accepted is traced ("AnalyticsEvent": service, name,
// value, params; for publisher level calls the value is the level number) and
// put into the queue, a SQLite file in the analytics folder; a subclass takes
// it from there to where it goes and removes it once it arrived. An event the
// queue cannot take (its disk full) is held in memory and queued on a later
// frame.
//
// A queued line is a JSON object of "name", "level" (publisher events only),
// "value" (or null) and "params"; its queue id ("seq" once delivered) only
// grows, across runs too, so a receiver recognises an event delivered again
// after a kill.
//
// Becomes the current client of all three services. The social client is
// initialised as soon as it is asked to be.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/App.h"
#include "engine/services/AnalyticsClients.h"
#include "engine/services/EventQueue.h"

namespace Engine {

class QueuedAnalytics : public Module,
                        public SocialClient,
                        public PublisherClient,
                        public AttributionClient {
public:
    ModuleRank Rank() const override { return ModuleRank::Services; }

    ~QueuedAnalytics() override;
    QueuedAnalytics(const QueuedAnalytics&) = delete;
    QueuedAnalytics& operator=(const QueuedAnalytics&) = delete;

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

    // Moves what waits on towards its destination, as far as it can go now.
    virtual void Deliver() = 0;
    std::size_t Waiting() const { return m_Queue.Size(); }

    void OnLateFrame(App&) override;

protected:
    // Creates the folder and the queue file in it; throws std::runtime_error naming it.
    QueuedAnalytics(App& app, const std::filesystem::path& folder, const std::string& queueFile);

    // Moves the held events into the queue; false while it cannot take them.
    bool QueueHeld();
    // Says once per trouble that analytics wait; Recovered allows the next warning.
    void WarnOnce(const std::string& message);
    void Recovered() { m_FailureReported = false; }
    // Whether something waits to be delivered.
    bool HasWork() const { return !m_Held.empty() || m_Queue.Size() > 0; }

    App& m_App;
    std::filesystem::path m_Folder;
    EventQueue m_Queue;

private:
    void Accept(std::string_view service, std::string_view name, nlohmann::ordered_json value,
                const AnalyticsParams& params, std::optional<int> level);

    std::deque<std::pair<std::string, std::string>> m_Held;
    bool m_Initialized = false;
    bool m_FailureReported = false;
};

}  // namespace Engine
