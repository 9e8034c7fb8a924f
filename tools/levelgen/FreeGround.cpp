/*
 * Finds spots by trial and error. Take draws a random point in an area, rounds it, and tests it
 * against the distance range, the ground already used and the caller's own check. A spot that
 * passes is recorded, so earlier calls narrow what later ones can find.
 */
#include "tools/levelgen/FreeGround.h"

#include <cmath>

namespace Brisklet::LevelGen {

namespace {

constexpr int Tries = 400;

float RoundToDecimetre(float value) {
    return std::round(value * 10.0f) / 10.0f;
}

}  // namespace

std::optional<Engine::Vec3> FreeGround::Take(const Area& area, float keepOut,
                                             DistanceRange fromPlayer, Engine::Random& random,
                                             const std::function<bool(Engine::Vec3)>& accept) {
    for (int i = 0; i < Tries; ++i) {
        // Rounded before the tests, so the spot checked is exactly the spot returned.
        const Engine::Vec3 spot{RoundToDecimetre(random.Range(area.MinX, area.MaxX)), area.Y,
                                RoundToDecimetre(random.Range(area.MinZ, area.MaxZ))};
        // Measured in three dimensions: a street spot at z = -5 is 7 m ahead and 6 m down, so
        // about 9.2 m away.
        const float distance = glm::distance(spot, PlayerPosition);
        const Engine::Vec2 centre{spot.x, spot.z};
        if (distance < fromPlayer.Min || distance > fromPlayer.Max || !IsFree(centre, keepOut) ||
            (accept && !accept(spot)))
            continue;
        m_Taken.push_back({centre, keepOut});
        return spot;
    }
    return std::nullopt;
}

bool FreeGround::IsFree(Engine::Vec2 centre, float radius) const {
    for (const Area& area : m_Reserved)
        if (centre.x > area.MinX - radius && centre.x < area.MaxX + radius &&
            centre.y > area.MinZ - radius && centre.y < area.MaxZ + radius)
            return false;
    // Both radii add up: two characters with 0.65 m each stand at least 1.3 m apart.
    for (const Disc& disc : m_Taken)
        if (glm::distance(centre, disc.Centre) < radius + disc.Radius) return false;
    return true;
}

}  // namespace Brisklet::LevelGen
