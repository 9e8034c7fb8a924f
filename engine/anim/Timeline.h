#pragma once
// An authored sequence (a gun's reload, a chest opening): tracks that drive
// objects found by path below the player's object.
//
// The file format, one JSON object:
//
//   {
//     "Duration": 1.2,
//     "Tracks": [
//       {"Type": "Activation", "Object": "Magazine", "Active": [[0.0, 0.4], [0.9, 1.2]]},
//       {"Type": "Transform", "Object": "Gun/Slide",
//        "Position": [[0.0, [0, 0, 0]], [0.3, [0, 0, -0.05]]],
//        "Rotation": [[0.0, [0, 0, 0]], [0.3, [-10, 0, 0]]]}
//     ]
//   }
//
// Duration is in seconds; when absent it is the latest time any track names.
// "Object" is a path of names below the player's object ("" is the object
// itself). An activation track keeps its object active within each closed
// interval [start, end] of seconds and inactive elsewhere. A transform track
// keys the object's local position (metres) and local rotation (Euler degrees),
// each list optional, as [time, value] pairs in order of time; values between
// keys are interpolated linearly (rotations along the shorter arc, by a
// normalised blend) and hold beyond the ends.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

template <class V>
struct Keyframe {
    float Time = 0;  // seconds
    V Value{};
};

struct ActiveInterval {
    float Start = 0;  // seconds
    float End = 0;    // seconds
};

enum class TrackType { Activation, Transform };

struct TimelineTrack {
    TrackType Type = TrackType::Activation;
    std::string Object;
    std::vector<ActiveInterval> Active;     // Activation
    std::vector<Keyframe<Vec3>> Positions;  // Transform
    std::vector<Keyframe<Quat>> Rotations;  // Transform

    bool ActiveAt(float time) const;
    // nullopt when the track has no keys of that kind.
    std::optional<Vec3> PositionAt(float time) const;
    std::optional<Quat> RotationAt(float time) const;
};

struct Timeline {
    float Duration = 0;  // seconds
    std::vector<TimelineTrack> Tracks;

    // Throws ContentError saying which track and field are wrong.
    static Timeline FromJson(const nlohmann::json& document);
};

}  // namespace Engine
