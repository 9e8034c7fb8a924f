#pragma once
// The paths of shakes and punches: offsets from the start value at the ends of
// equally long segments, visited in turn with straight moves between them. The
// first and the last offset are zero, so the value comes back exactly.
//
// segments = max(2, trunc(vibrato x duration)).
// Shake: the first offset points in a random direction; each later one turns the
// one before round and deviates from that by a random angle of up to
// `randomness` degrees (0 to 180). Each offset is scaled to touch the box of
// +-strength, so no axis ever moves further than its strength and an axis of
// strength 0 never moves; with fade-out offset i of n is scaled by (n - i) / (n - 1).
// Punch: swings along the punch vector, first the full vector, then back to the
// other side by `elasticity` (0 to 1) of the swing before; each pair of swings
// is smaller than the last by an equal step.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {

int ShakeSegments(int vibrato, float duration);
std::vector<Vec3> ShakeOffsets(Random& random, int segments, Vec3 strength, float randomness,
                               bool fadeOut);
std::vector<Vec3> PunchOffsets(int segments, Vec3 punch, float elasticity);
// The offset at progress t in [0, 1] along the path.
Vec3 SampleOffsets(const std::vector<Vec3>& offsets, float t);

}  // namespace Engine
