/*
 * Lays settings from JSON over a base, so that a bad value costs only its own field and a message.
 * ParseAdSettings copies the base into the result and registers a reader for each known name with
 * Members; Apply then hands the document's members to their readers. A reader of a plain value or
 * list checks it in full before writing the field, and returns a complaint if it refuses. Nested
 * objects go through Kind, which runs a Members of its own into the same problem list.
 * LoadAdSettings chains files, each result being the base of the next.
 */
#include "engine/services/AdSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/content/JsonReader.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t ApplicationKeyLength = 86;
constexpr std::size_t AdUnitIdLength = 16;
// Longer waits than this are no test of anything but patience.
constexpr float MaxSeconds = 3600;

// Reads the members of one object into their fields, noting each bad one.
class Members {
public:
    // Keeps references to the object, the result and the source name, so all three must outlive
    // it; only the place is held by value.
    Members(const nlohmann::json& object, std::string place, AdSettingsRead& read,
            const std::string& source)
        : m_Object(object), m_Place(std::move(place)), m_Read(read), m_Source(source) {}

    using Reader = std::function<std::optional<std::string>(const nlohmann::json&)>;
    // The reader returns what is wrong with the value, or nothing once it took it.
    Members& Read(const char* name, Reader reader) {
        // emplace keeps the first reader of a name, so registering the same name twice leaves the
        // second without effect.
        m_Readers.emplace(name, std::move(reader));
        return *this;
    }

    // Walks the document and not the readers: a name without a reader becomes a problem, and a
    // reader whose name is absent is not called, which is how its field keeps the base value.
    void Apply() {
        for (const auto& [name, value] : m_Object.items()) {
            const auto reader = m_Readers.find(name);
            if (reader == m_Readers.end()) {
                Problem(name, "is not a setting of the ads file");
            } else if (auto wrong = reader->second(value)) {
                Problem(name, *wrong + " (the default is used)");
            }
        }
    }

private:
    void Problem(const std::string& name, const std::string& what) {
        // The place is empty at the top and "/banner" inside that object, giving "FILE: /seed:
        // ..." and "FILE: /banner/fill: ...".
        m_Read.Problems.push_back(fmt::format("{}: {}/{}: {}", m_Source, m_Place, name, what));
    }

    const nlohmann::json& m_Object;
    std::string m_Place;
    AdSettingsRead& m_Read;
    const std::string& m_Source;
    std::map<std::string, Reader> m_Readers;
};

// The returned reader holds a reference to the field, as do those below, so the settings must stay
// where they are until Apply has run. The range is tested on the double, before narrowing; 0 and
// 3600 themselves pass.
Members::Reader Seconds(float& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        if (!value.is_number() || !Json::FitsFloat(value)) return "expected seconds, a number";
        const double seconds = value.get<double>();
        if (!std::isfinite(seconds) || seconds < 0 || seconds > MaxSeconds)
            return fmt::format("expected seconds from 0 to {}, got {}", MaxSeconds, value.dump());
        field = static_cast<float>(seconds);
        return std::nullopt;
    };
}

Members::Reader Flag(bool& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        if (!value.is_boolean()) return "expected true or false";
        field = value.get<bool>();
        return std::nullopt;
    };
}

Members::Reader Chance(float& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        if (!value.is_number()) return "expected a chance from 0 to 1";
        const double chance = value.get<double>();
        // Written as a negated range so that NaN, which fails both comparisons, is refused.
        // Testing the double also refuses 1.00000000001, which would become 1 as a float.
        if (!(chance >= 0 && chance <= 1))
            return "expected a chance from 0 to 1, got " + value.dump();
        field = static_cast<float>(chance);
        return std::nullopt;
    };
}

// Takes the list whole or not at all: the items are checked before the old list is cleared. In
// parsed JSON 0, -3 and 2.0 are refused, and the upper limit keeps the numbers within int32_t. An
// empty list passes and clears the misses of the base.
Members::Reader LoadNumbers(std::vector<int32_t>& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        const auto isLoadNumber = [](const nlohmann::json& item) {
            return item.is_number_unsigned() && item.get<uint64_t>() >= 1 &&
                   item.get<uint64_t>() <= INT32_MAX;
        };
        if (!value.is_array() || !std::ranges::all_of(value, isLoadNumber))
            return "expected a list of load numbers from 1";
        field.clear();
        for (const auto& item : value) field.push_back(item.get<int32_t>());
        return std::nullopt;
    };
}

// `form` is kept as a pointer, so it must outlive the reader, as a string literal does. The type
// is tested first because get<std::string> throws on a value that is no string.
Members::Reader Identifier(std::string& field, bool (*valid)(const std::string&),
                           const char* form) {
    return [&field, valid, form](const nlohmann::json& value) -> std::optional<std::string> {
        if (!value.is_string() || !valid(value.get<std::string>()))
            return fmt::format("expected {}", form);
        field = value.get<std::string>();
        return std::nullopt;
    };
}

Members::Reader UnitList(std::vector<std::string>& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        const auto isUnit = [](const nlohmann::json& item) {
            return item.is_string() && IsAdUnitId(item.get<std::string>());
        };
        // One malformed identifier rejects the list; a good list replaces the base's and is not
        // added to it.
        if (!value.is_array() || !std::ranges::all_of(value, isUnit))
            return "expected a list of ad unit identifiers of 16 lowercase hexadecimal digits";
        field = value.get<std::vector<std::string>>();
        return std::nullopt;
    };
}

Members::Reader Result(RewardedResult& field) {
    return [&field](const nlohmann::json& value) -> std::optional<std::string> {
        for (const auto result :
             {RewardedResult::Finished, RewardedResult::Skipped, RewardedResult::Failed}) {
            // Matching against ToString ties the file's words to Ads.cpp, case included; the
            // message below spells them out by hand and has to follow a change there.
            if (value.is_string() && value.get<std::string>() == ToString(result)) {
                field = result;
                return std::nullopt;
            }
        }
        return "expected \"finished\", \"skipped\" or \"failed\"";
    };
}

// A kind's own object: its fill, its misses, and what else that kind has.
Members::Reader Kind(AdFill& fill, const char* name, AdSettingsRead& read,
                     const std::string& source, std::function<void(Members&)> extra) {
    // Bad members inside are noted by the inner Members under their own place, so this reader
    // still reports success and their good neighbours count. With "fill" 2 and "misses" [1], Fill
    // keeps its value and Misses becomes 1.
    return [&fill, name, &read, &source,
            extra](const nlohmann::json& value) -> std::optional<std::string> {
        if (!value.is_object()) return "expected an object";
        Members members(value, std::string("/") + name, read, source);
        members.Read("fill", Chance(fill.Fill)).Read("misses", LoadNumbers(fill.Misses));
        if (extra) extra(members);
        members.Apply();
        return std::nullopt;
    };
}

}  // namespace

bool IsApplicationKey(const std::string& key) {
    return key.size() == ApplicationKeyLength && std::ranges::all_of(key, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

bool IsAdUnitId(const std::string& id) {
    return id.size() == AdUnitIdLength && std::ranges::all_of(id, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

AdSettingsRead ParseAdSettings(const nlohmann::json& document, const std::string& source,
                               const AdSettings& base) {
    AdSettingsRead read{base, {}};
    if (!document.is_object()) {
        read.Problems.push_back(
            fmt::format("{}: expected a JSON object of settings, got {} (the defaults are used)",
                        source, document.type_name()));
        return read;
    }
    // Refers into `read`, so the readers registered below write straight into the result that is
    // returned.
    AdSettings& s = read.Settings;
    Members members(document, "", read, source);
    members
        .Read("applicationKey", Identifier(s.Account.ApplicationKey, IsApplicationKey,
                                           "86 letters, digits, \"-\" or \"_\""))
        .Read("rewardedVideoAdUnits", UnitList(s.Account.RewardedVideoAdUnits))
        .Read("bannerAdUnits", UnitList(s.Account.BannerAdUnits))
        .Read("interstitialAdUnits", UnitList(s.Account.InterstitialAdUnits))
        .Read("initialize", Flag(s.Initializes))
        .Read("initializeSeconds", Seconds(s.InitializeSeconds))
        .Read("loadSeconds", Seconds(s.LoadSeconds))
        .Read("seed",
              [&s](const nlohmann::json& value) -> std::optional<std::string> {
                  if (!value.is_number_unsigned()) return "expected a whole number from 0";
                  s.Seed = value.get<uint64_t>();
                  return std::nullopt;
              })
        .Read("banner", Kind(s.Banner, "banner", read, source, nullptr))
        .Read("interstitial", Kind(s.Interstitial, "interstitial", read, source,
                                   [&s](Members& m) {
                                       m.Read("closeSeconds", Seconds(s.InterstitialCloseSeconds));
                                   }))
        .Read("rewarded", Kind(s.Rewarded, "rewarded", read, source, [&s](Members& m) {
                  m.Read("videoSeconds", Seconds(s.VideoSeconds))
                      .Read("result", Result(s.UntouchedResult));
              }));
    members.Apply();
    return read;
}

// A std::runtime_error from reading or parsing becomes one problem beside an unchanged base, so a
// chain of files goes on with the settings gathered so far.
AdSettingsRead ReadAdSettings(const std::filesystem::path& file, const AdSettings& base) {
    try {
        return ParseAdSettings(Json::Parse(ReadFileText(file, MaxFileBytes)), file.string(), base);
    } catch (const std::runtime_error& error) {
        AdSettingsRead read{base, {}};
        read.Problems.push_back(
            fmt::format("{}: {} (the defaults are used)", file.string(), error.what()));
        return read;
    }
}

// If the first file sets "seed" to 7 and the second only "loadSeconds", the result has both; an
// empty list gives the defaults.
AdSettings LoadAdSettings(const std::vector<std::filesystem::path>& files) {
    AdSettings settings;
    for (const auto& file : files) {
        AdSettingsRead read = ReadAdSettings(file, settings);
        for (const auto& problem : read.Problems) Log::Error("{}", problem);
        settings = std::move(read.Settings);
    }
    return settings;
}

}  // namespace Engine
