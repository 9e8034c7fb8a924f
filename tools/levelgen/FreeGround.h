#pragma once
// Finds room for one more thing in an area: a random point, rounded to the 0.1 m
// a designer would type, whose keep-out disc overlaps nothing placed before and
// whose distance from the player lies in a range.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "tools/levelgen/Layout.h"

namespace Brisklet::LevelGen {

struct DistanceRange {
    float Min = 0;
    float Max = 1e9f;
};

class FreeGround {
public:
    // The spot is taken at once; none when no try finds room. `accept`, when
    // given, turns down spots for reasons of the caller's own.
    std::optional<Engine::Vec3> Take(const Area& area, float keepOut, DistanceRange fromPlayer,
                                     Engine::Random& random,
                                     const std::function<bool(Engine::Vec3)>& accept = {});
    // Keeps every later spot's keep-out disc off the area (a gap in the ground).
    void Reserve(const Area& area) { m_Reserved.push_back(area); }

private:
    struct Disc {
        Engine::Vec2 Centre;
        float Radius;
    };
    bool IsFree(Engine::Vec2 centre, float radius) const;

    std::vector<Disc> m_Taken;
    std::vector<Area> m_Reserved;
};

}  // namespace Brisklet::LevelGen
