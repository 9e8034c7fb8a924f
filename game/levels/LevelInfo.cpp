/*
 * Converts the level catalogue between JSON and LevelInfo. Reading is strict: an ObjectReader
 * checks the member names when it is built and its getters check each value, so the first problem
 * ends in a ContentError with the path to it. FromJson nests such readers for the sets and metas,
 * then checks the one rule that spans two members. MetaCounts drives both directions, so a count
 * added there is required, read and written alike.
 */
#include "game/levels/LevelInfo.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "engine/content/ContentError.h"
#include "game/core/GameTypes.h"

namespace Brisklet {

namespace {

using Json = nlohmann::json;

// A member added to the catalogue must be listed here too, or the ObjectReader constructor refuses
// it as unknown.
constexpr std::string_view RootMembers[] = {"LevelCount", "LastUpdated", "LevelSets", "LevelMetas"};
constexpr std::string_view SetMembers[] = {"Name", "Count"};
// The members of a LevelMeta entry, shared by reading and writing.
constexpr std::pair<std::string_view, int32_t LevelMeta::*> MetaCounts[] = {
    {"HostageCount", &LevelMeta::HostageCount},
    {"ZombieBasicCount", &LevelMeta::ZombieBasicCount},
    {"ZombieAmericanFootballCount", &LevelMeta::ZombieAmericanFootballCount},
    {"ZombieBaseballCount", &LevelMeta::ZombieBaseballCount},
    {"ZombieBossCount", &LevelMeta::ZombieBossCount},
    {"ZombieBomberCount", &LevelMeta::ZombieBomberCount},
};
// Their names, for checking an entry's members.
constexpr auto MetaMembers = [] {
    // Built from MetaCounts at compile time, so the names checked cannot drift from the names
    // read.
    std::array<std::string_view, std::size(MetaCounts)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = MetaCounts[i].first;
    return names;
}();

// One JSON object of the catalogue together with its place, for messages such as
// "LevelInfo.json: LevelMetas[3].HostageCount: expected an integer, got "two"".
class ObjectReader {
public:
    // Every one of members must be present, and nothing else.
    template <std::ranges::input_range Members>
    ObjectReader(const Json& json, std::string_view source, std::string place,
                 const Members& members)
        : m_Json(json), m_Source(source), m_Place(std::move(place)) {
        if (!json.is_object()) Fail(m_Place, "expected an object, got " + json.dump());
        // Unknown members are reported before missing ones, so a misspelt "Cuont" is named itself
        // instead of showing up as a missing "Count".
        for (const auto& [name, value] : json.items())
            if (std::ranges::find(members, name) == std::ranges::end(members))
                Fail(PlaceOf(name), "unknown member");
        for (std::string_view name : members)
            if (!json.contains(name)) Fail(PlaceOf(name), "missing");
    }

    // The name must be one the constructor checked, since at() throws the JSON library's own error
    // for an absent member. The unsigned branch compares with max alone, so min must be 0 or less
    // and max not negative.
    int64_t Integer(std::string_view name, int64_t min, int64_t max) const {
        const Json& value = m_Json.at(name);
        if (!value.is_number_integer())
            Fail(PlaceOf(name), "expected an integer, got " + value.dump());
        // The library keeps large positive integers as unsigned: 18446744073709551615 read as
        // int64_t would turn into -1, so it is compared as uint64_t.
        const bool inRange = value.is_number_unsigned()
                                 ? value.get<uint64_t>() <= static_cast<uint64_t>(max)
                                 : value.get<int64_t>() >= min && value.get<int64_t>() <= max;
        if (!inRange)
            Fail(PlaceOf(name), "expected an integer from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", got " + value.dump());
        return value.get<int64_t>();
    }

    int32_t Count(std::string_view name) const {
        // The upper bound is that of int32_t, so the cast cannot change the value.
        return static_cast<int32_t>(Integer(name, 0, std::numeric_limits<int32_t>::max()));
    }

    // A number of levels or templates, each of which the game makes a path for.
    int32_t LevelCount(std::string_view name) const {
        return static_cast<int32_t>(Integer(name, 0, MaxLevelNumber));
    }

    std::string String(std::string_view name) const {
        const Json& value = m_Json.at(name);
        if (!value.is_string()) Fail(PlaceOf(name), "expected a string, got " + value.dump());
        return value.get<std::string>();
    }

    // Each element read by readElement, which is given the element's place "<name>[i]".
    template <class ReadElement>
    auto List(std::string_view name, ReadElement readElement) const {
        const Json& value = m_Json.at(name);
        if (!value.is_array()) Fail(PlaceOf(name), "expected an array, got " + value.dump());
        // The element type is whatever readElement returns; the call inside decltype is never run.
        std::vector<decltype(readElement(value, std::string()))> list;
        for (std::size_t i = 0; i < value.size(); ++i)
            list.push_back(readElement(value[i], PlaceOf(name) + "[" + std::to_string(i) + "]"));
        return list;
    }

    // The root's place is empty, so its members get no leading dot: "LevelSets" at the root, then
    // "LevelSets[0].Name" inside the first element.
    std::string PlaceOf(std::string_view name) const {
        return m_Place.empty() ? std::string(name) : m_Place + "." + std::string(name);
    }

    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        const std::string where =
            place.empty() ? std::string(m_Source) : std::string(m_Source) + ": " + place;
        throw Engine::ContentError(where + ": " + problem);
    }

private:
    // The JSON and the source text are referred to, not copied, so a reader must not outlive them;
    // FromJson keeps its readers local.
    const Json& m_Json;
    std::string_view m_Source;
    std::string m_Place;
};

}  // namespace

int32_t LevelInfo::GetLevelCountBySet(std::string_view levelSet) const {
    const auto it = std::ranges::find(LevelSets, levelSet, &LevelSet::Name);
    return it == LevelSets.end() ? 0 : it->Count;
}

LevelInfo LevelInfo::FromJson(const Json& json, std::string_view source) {
    const ObjectReader root(json, source, "", RootMembers);
    LevelInfo info;
    info.LevelCount = root.LevelCount("LevelCount");
    // The value is a count of seconds since the 1970 epoch; negative ones pass the range check
    // too.
    info.LastUpdated = std::chrono::sys_seconds(std::chrono::seconds(root.Integer(
        "LastUpdated", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max())));
    info.LevelSets = root.List("LevelSets", [&](const Json& element, std::string place) {
        const ObjectReader set(element, source, std::move(place), SetMembers);
        // Braces evaluate left to right, so a bad Name is reported before a bad Count.
        return LevelSet{set.String("Name"), set.LevelCount("Count")};
    });
    // Surplus entries are accepted, too few are not: 2 entries with a LevelCount of 3 fail with "2
    // entries for 3 levels".
    info.LevelMetas = root.List("LevelMetas", [&](const Json& element, std::string place) {
        const ObjectReader entry(element, source, std::move(place), MetaMembers);
        LevelMeta meta;
        // Each pair holds a pointer to member, so meta.*count is the field that belongs to the
        // name.
        for (const auto& [name, count] : MetaCounts) meta.*count = entry.Count(name);
        return meta;
    });
    // The progress bar reads one entry per regular level.
    if (info.LevelMetas.size() < static_cast<std::size_t>(info.LevelCount))
        root.Fail("LevelMetas", std::to_string(info.LevelMetas.size()) + " entries for " +
                                    std::to_string(info.LevelCount) + " levels");
    return info;
}

// The ordered JSON type keeps members in the order they are assigned here instead of sorting them
// by name.
nlohmann::ordered_json LevelInfo::ToJson() const {
    nlohmann::ordered_json json;
    json["LevelCount"] = LevelCount;
    json["LastUpdated"] = LastUpdated.time_since_epoch().count();
    // Created up front because an empty list would otherwise leave the member out, and FromJson
    // would then report it missing.
    json["LevelSets"] = nlohmann::ordered_json::array();
    for (const LevelSet& set : LevelSets)
        json["LevelSets"].push_back({{"Name", set.Name}, {"Count", set.Count}});
    json["LevelMetas"] = nlohmann::ordered_json::array();
    for (const LevelMeta& meta : LevelMetas) {
        nlohmann::ordered_json entry;
        for (const auto& [name, count] : MetaCounts) entry[name] = meta.*count;
        json["LevelMetas"].push_back(std::move(entry));
    }
    return json;
}

}  // namespace Brisklet
