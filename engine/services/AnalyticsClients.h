#pragma once
// The clients of the three analytics services the game feeds, one interface
// each, each with one current client per process; while none is installed an
// event goes nowhere.
//
// Every implementation keeps these rules:
//   - A call returns at once and never throws; delivery happens behind it.
//   - An event accepted is delivered once, in the order of the calls: neither a
//     kill of the process nor a full disk loses it or delivers it twice.
//   - Parameters are a JSON object whose members keep their order and kinds
//     (integer, real, text) exactly as the caller gave them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

using AnalyticsParams = nlohmann::ordered_json;

// The social platform's app-event log: named events with an optional value to
// sum and named parameters. Events are accepted only once initialised.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    static SocialClient* Current();
    static void SetCurrent(SocialClient* client);

    virtual bool IsInitialized() const = 0;
    // Starts initialisation; `onInitialized` runs once it has succeeded.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const AnalyticsParams& params) = 0;
};

// The publisher's analytics: custom events carrying the level number, and the
// level started, completed and failed calls.
class PublisherClient {
public:
    virtual ~PublisherClient() = default;

    static PublisherClient* Current();
    static void SetCurrent(PublisherClient* client);

    virtual void CustomEvent(std::string_view name, int level, const AnalyticsParams& params) = 0;
    virtual void LevelStarted(int level, const AnalyticsParams& params) = 0;
    virtual void LevelCompleted(int level, const AnalyticsParams& params) = 0;
    virtual void LevelFailed(int level, const AnalyticsParams& params) = 0;
};

// The attribution service: events identified only by a fixed token. Unlike the
// others, its client may throw; the caller decides what an error means.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    static AttributionClient* Current();
    static void SetCurrent(AttributionClient* client);

    virtual void TrackEvent(std::string_view token) = 0;
};

}  // namespace Engine
