/*
 * Turns a timeline's JSON into typed tracks and works out what a track holds at a given time.
 * Reading is strict: unknown or missing members, reversed intervals and keys out of order throw
 * ContentError, and the nested InContext calls name the track, member and element being read.
 * Sampling depends on that strictness, since Sample's binary search needs keys sorted by time;
 * tracks filled in any other way must keep the same order.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

template <class V, class Mix>
std::optional<V> Sample(const std::vector<Keyframe<V>>& keys, float time, Mix mix) {
    // No keys gives nullopt, which keeps "nothing to set" apart from a real zero value. Outside
    // the keys' range the nearest end value holds.
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().Time) return keys.front().Value;
    if (time >= keys.back().Time) return keys.back().Value;
    // The early returns leave time strictly between the first and last key, so the search finds a
    // key that has another before it. With keys at 0, 1 and 3 s, time 1.5 blends the keys at 1 and
    // 3 with weight 0.25. The two times differ even where keys share one, because the search
    // passes every key at or before the given time.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const Keyframe<V>& key) { return t < key.Time; });
    const Keyframe<V>& a = *(after - 1);
    const Keyframe<V>& b = *after;
    return mix(a.Value, b.Value, InverseLerp(a.Time, b.Time, time));
}

// A misspelt member would otherwise be ignored without a word.
void RejectUnknownMembers(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.items()) {
        if (std::ranges::find(known, name) == known.end())
            throw ContentError(fmt::format("unknown member \"{}\"", name));
    }
}

// The result refers into the given object, so it must not outlive the document.
const Json& RequireMember(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw ContentError(fmt::format("missing \"{}\"", name));
    return *it;
}

// [a, b] pairs: key times and values, interval starts and ends.
template <class A, class B, class Make>
auto ReadPairs(const Json& list, Make make) {
    std::vector<decltype(make(A{}, B{}))> out;
    const auto& items = Detail::ParseList(list);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The make call runs inside the context too, so an interval it rejects is reported with
        // its element's index.
        InContext(fmt::format("element {}", i), [&] {
            const auto& pair = Detail::ParseList(items[i]);
            if (pair.size() != 2)
                throw ContentError(fmt::format("expected a pair, got {} values", pair.size()));
            A a{};
            B b{};
            Detail::Parse(pair[0], a);
            Detail::Parse(pair[1], b);
            out.push_back(make(a, b));
        });
    }
    return out;
}

template <class V>
std::vector<Keyframe<V>> ReadKeys(const Json& list) {
    auto keys = ReadPairs<float, V>(list, [](float time, V value) {
        return Keyframe<V>{time, value};
    });
    // Equal times pass and make a jump: the later of the two keys takes over at that instant. For
    // times 0, 2, 1 the search stops at 2, and the key after it is the one reported.
    const auto disorder = std::ranges::adjacent_find(
        keys, [](const auto& a, const auto& b) { return b.Time < a.Time; });
    if (disorder != keys.end())
        throw ContentError(
            fmt::format("key at {} s comes after a later key", (disorder + 1)->Time));
    return keys;
}

std::vector<ActiveInterval> ReadIntervals(const Json& list) {
    return ReadPairs<float, float>(list, [](float start, float end) {
        // Equal start and end are allowed, and cover a single instant.
        if (end < start)
            throw ContentError(
                fmt::format("interval ends at {} s before it starts at {} s", end, start));
        return ActiveInterval{start, end};
    });
}

TimelineTrack ReadTrack(const Json& object) {
    if (!object.is_object())
        throw ContentError(fmt::format("expected an object, got {}", object.type_name()));
    TimelineTrack track;
    std::string type;
    Detail::Parse(RequireMember(object, "Type"), type);
    if (const auto it = object.find("Object"); it != object.end()) Detail::Parse(*it, track.Object);
    if (type == "Activation") {
        // Each type has its own list of members, so "Position" keys on an activation track are an
        // error.
        RejectUnknownMembers(object, {"Type", "Object", "Active"});
        track.Type = TrackType::Activation;
        track.Active =
            InContext("Active", [&] { return ReadIntervals(RequireMember(object, "Active")); });
    } else if (type == "Transform") {
        RejectUnknownMembers(object, {"Type", "Object", "Position", "Rotation"});
        track.Type = TrackType::Transform;
        if (const auto it = object.find("Position"); it != object.end())
            track.Positions = InContext("Position", [&] { return ReadKeys<Vec3>(*it); });
        if (const auto it = object.find("Rotation"); it != object.end())
            track.Rotations = InContext("Rotation", [&] { return ReadKeys<Quat>(*it); });
        // An empty list counts the same as a missing member here.
        if (track.Positions.empty() && track.Rotations.empty())
            throw ContentError("a transform track needs \"Position\" or \"Rotation\" keys");
    } else {
        throw ContentError(
            fmt::format("Type \"{}\": expected \"Activation\" or \"Transform\"", type));
    }
    return track;
}

// Intervals may come in any order, so each end is compared: [5, 6] before [0, 2] gives 6. Keys are
// sorted, so the last one is enough.
float LatestTime(const TimelineTrack& track) {
    float latest = 0;
    for (const ActiveInterval& interval : track.Active) latest = std::max(latest, interval.End);
    if (!track.Positions.empty()) latest = std::max(latest, track.Positions.back().Time);
    if (!track.Rotations.empty()) latest = std::max(latest, track.Rotations.back().Time);
    return latest;
}

}  // namespace

bool TimelineTrack::ActiveAt(float time) const {
    // Both ends count, so [0, 1] and [1, 2] leave no gap at 1 s.
    return std::ranges::any_of(
        Active, [time](const ActiveInterval& i) { return i.Start <= time && time <= i.End; });
}

std::optional<Vec3> TimelineTrack::PositionAt(float time) const {
    return Sample(Positions, time, [](Vec3 a, Vec3 b, float w) { return glm::mix(a, b, w); });
}

std::optional<Quat> TimelineTrack::RotationAt(float time) const {
    // A normalised blend the short way round follows slerp's arc without its
    // trigonometry; between keys up to 70 degrees apart (the shipped walks and
    // runs) it runs at most two degrees ahead or behind along it.
    return Sample(Rotations, time, [](Quat a, Quat b, float w) {
        // A quaternion and its negative are the same rotation, so flipping b when the dot product
        // is negative takes the shorter way. The straight blend falls inside the unit sphere, to a
        // length of about 0.92 halfway between rotations 90 degrees apart, hence the normalising.
        return glm::normalize(glm::lerp(a, glm::dot(a, b) < 0 ? -b : b, w));
    });
}

Timeline Timeline::FromJson(const nlohmann::json& document) {
    if (!document.is_object())
        throw ContentError(fmt::format("expected an object, got {}", document.type_name()));
    RejectUnknownMembers(document, {"Duration", "Tracks"});
    Timeline timeline;
    const auto& tracks = Detail::ParseList(RequireMember(document, "Tracks"));
    for (std::size_t i = 0; i < tracks.size(); ++i)
        timeline.Tracks.push_back(
            InContext(fmt::format("track {}", i), [&] { return ReadTrack(tracks[i]); }));

    // A given Duration stands even when keys run past it. Without one, tracks ending at 4 s and
    // 6.5 s give 6.5 s.
    if (const auto it = document.find("Duration"); it != document.end()) {
        InContext("Duration", [&] {
            Detail::Parse(*it, timeline.Duration);
            if (timeline.Duration < 0)
                throw ContentError(
                    fmt::format("expected 0 or more seconds, got {}", timeline.Duration));
        });
    } else {
        for (const TimelineTrack& track : timeline.Tracks)
            timeline.Duration = std::max(timeline.Duration, LatestTime(track));
    }
    return timeline;
}

}  // namespace Engine
