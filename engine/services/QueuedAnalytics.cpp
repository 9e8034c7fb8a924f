/*
 * Turns the calls of three analytics clients into JSON lines and passes them through memory into
 * the durable queue. Each accepted event goes through Accept, which traces it, appends it to the
 * held list and calls the subclass's Deliver; that is expected to call QueueHeld first. Whatever
 * remains held or queued is tried again on each late frame.
 */
#include "engine/services/QueuedAnalytics.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

constexpr std::string_view kSocial = "social";
constexpr std::string_view kPublisher = "publisher";
constexpr std::string_view kAttribution = "attribution";

// Returns the folder so that it can be made within the initialiser list, before m_Queue opens its
// file there.
std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(folder.string() + ": cannot create it: " + error.message());
    return folder;
}

}  // namespace

QueuedAnalytics::QueuedAnalytics(App& app, const std::filesystem::path& folder,
                                 const std::string& queueFile)
    : m_App(app), m_Folder(MadeFolder(folder)), m_Queue(m_Folder / queueFile) {
    SocialClient::SetCurrent(this);
    PublisherClient::SetCurrent(this);
    AttributionClient::SetCurrent(this);
}

QueuedAnalytics::~QueuedAnalytics() {
    // Each service is given up only if this object still holds it, so a client installed later
    // stays in place.
    if (SocialClient::Current() == this) SocialClient::SetCurrent(nullptr);
    if (PublisherClient::Current() == this) PublisherClient::SetCurrent(nullptr);
    if (AttributionClient::Current() == this) AttributionClient::SetCurrent(nullptr);
}

void QueuedAnalytics::Initialize(std::function<void()> onInitialized) {
    m_Initialized = true;
    // The callback runs before Initialize returns, with the flag already set, so it may log social
    // events itself.
    if (onInitialized) onInitialized();
}

void QueuedAnalytics::ActivateApp() {
    if (m_Initialized) Accept(kSocial, "ActivateApp", nullptr, AnalyticsParams::object(), {});
}

void QueuedAnalytics::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                  const AnalyticsParams& params) {
    // Social events before Initialize are dropped without a trace; publisher and attribution
    // events have no such condition.
    if (!m_Initialized) return;
    Accept(kSocial, name, valueToSum ? nlohmann::ordered_json(*valueToSum) : nullptr, params, {});
}

void QueuedAnalytics::CustomEvent(std::string_view name, int level, const AnalyticsParams& params) {
    Accept(kPublisher, name, nullptr, params, level);
}
void QueuedAnalytics::LevelStarted(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelStarted", level, params, level);
}
void QueuedAnalytics::LevelCompleted(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelCompleted", level, params, level);
}
void QueuedAnalytics::LevelFailed(int level, const AnalyticsParams& params) {
    Accept(kPublisher, "LevelFailed", level, params, level);
}

void QueuedAnalytics::TrackEvent(std::string_view token) {
    Accept(kAttribution, token, nullptr, AnalyticsParams::object(), {});
}

void QueuedAnalytics::Accept(std::string_view service, std::string_view name,
                             nlohmann::ordered_json value, const AnalyticsParams& params,
                             std::optional<int> level) {
    // Null parameters become an empty object, so LevelStarted(3) with none gives
    // {"name":"LevelStarted","level":3,"value":3,"params":{}}.
    const AnalyticsParams parameters = params.is_null() ? AnalyticsParams::object() : params;
    m_App.GetTrace().Write(
        "AnalyticsEvent",
        {{"service", service}, {"name", name}, {"value", value}, {"params", parameters}});
    nlohmann::ordered_json line = {{"name", name}};
    // This tests whether a level was given, not its value, so level 0 is written too.
    if (level) line["level"] = *level;
    line["value"] = std::move(value);
    line["params"] = parameters;
    // The event joins the end of the held list even when the queue works, which keeps it behind
    // earlier ones still waiting.
    m_Held.emplace_back(service, line.dump());
    Deliver();
}

bool QueuedAnalytics::QueueHeld() {
    while (!m_Held.empty()) {
        try {
            m_Queue.Push(m_Held.front().first, m_Held.front().second);
        } catch (const std::runtime_error& e) {
            WarnOnce(std::string("analytics events wait in memory: ") + e.what());
            return false;
        }
        // An event leaves memory only after Push has returned; if Push throws, it stays at the
        // front and the order holds.
        m_Held.pop_front();
    }
    return true;
}

// The flag silences every later message, whatever its text, until a subclass calls Recovered;
// without it a lasting failure would warn on each frame.
void QueuedAnalytics::WarnOnce(const std::string& message) {
    if (!m_FailureReported) Log::Warning("{}", message);
    m_FailureReported = true;
}

void QueuedAnalytics::OnLateFrame(App&) {
    if (HasWork()) Deliver();
}

}  // namespace Engine
