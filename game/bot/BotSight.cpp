#include "game/bot/BotSight.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Object.h"

namespace Brisklet::BotSight {
namespace {

using Engine::Vec2;

// Degrees from the straight way within which a figure's corners are tried.
constexpr float NearWay = 4.0f;
// Degrees a sweep may come nearer a figure than where it starts.
constexpr float SweepSlack = 0.01f;

// Degrees of yaw right and pitch up of a unit direction.
Vec2 AnglesOf(Engine::Vec3 direction) {
    return {glm::degrees(std::atan2(direction.x, direction.z)),
            glm::degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)))};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool SegmentsCross(Vec2 p0, Vec2 p1, Vec2 a, Vec2 b) {
    const float d1 = Cross(p1 - p0, a - p0);
    const float d2 = Cross(p1 - p0, b - p0);
    const float d3 = Cross(b - a, p0 - a);
    const float d4 = Cross(b - a, p1 - a);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float SegmentToSegment(Vec2 p0, Vec2 p1, Vec2 a, Vec2 b) {
    if (SegmentsCross(p0, p1, a, b)) return 0;
    return std::min({Engine::DistanceToSegment(p0, a, b), Engine::DistanceToSegment(p1, a, b),
                     Engine::DistanceToSegment(a, p0, p1), Engine::DistanceToSegment(b, p0, p1)});
}

// Every test below works in turns from `origin`, so that yaw never wraps.
float SweepClearance(Vec2 from, Vec2 to, const Figure& figure) {
    return SegmentToSegment(Vec2(0), Turn(from, to), Turn(from, figure.From),
                            Turn(from, figure.To)) -
           figure.Radius;
}

float Length(Vec2 from, Vec2 to) {
    return glm::length(Turn(from, to));
}

}  // namespace

std::optional<Vec2> DirectionOf(const Engine::Camera& camera, Vec2 screen, Engine::Vec3 point) {
    const Engine::Vec3 viewport = camera.WorldToViewportPoint(point, screen);
    if (viewport.z <= 0) return std::nullopt;
    return AnglesOf(camera.ScreenPointToRay(Vec2(viewport) * screen, screen).Direction);
}

Vec2 ViewOf(const Engine::Camera& camera, Vec2 screen) {
    return AnglesOf(camera.ScreenPointToRay(screen * 0.5f, screen).Direction);
}

Vec2 Turn(Vec2 from, Vec2 to) {
    return {std::remainder(to.x - from.x, 360.0f), to.y - from.y};
}

std::optional<Figure> FigureOf(const Engine::Camera& camera, Vec2 screen, Engine::Vec3 from,
                               Engine::Vec3 to, float radius) {
    const auto fromDirection = DirectionOf(camera, screen, from);
    const auto toDirection = DirectionOf(camera, screen, to);
    if (!fromDirection || !toDirection) return std::nullopt;
    const float distance = glm::distance(camera.GetTransform().Position(), (from + to) * 0.5f);
    // A degree of yaw spans less of the screen the steeper the view: widen the
    // figure by as much, so that it is never narrower than the body on screen.
    const float steep = std::cos(glm::radians((fromDirection->y + toDirection->y) * 0.5f));
    const float degrees =
        glm::degrees(std::atan2(radius, std::max(distance, 0.1f))) / std::max(steep, 0.3f);
    return Figure{*fromDirection, *toDirection, degrees, distance};
}

float Clearance(const Figure& figure, Vec2 direction) {
    return Engine::DistanceToSegment(Vec2(0), Turn(direction, figure.From),
                                     Turn(direction, figure.To)) -
           figure.Radius;
}

bool Covered(std::span<const Figure> figures, Vec2 direction, float margin, float nearerThan) {
    return std::ranges::any_of(figures, [&](const Figure& figure) {
        return figure.Distance < nearerThan && Clearance(figure, direction) < margin;
    });
}

bool SweepClear(Vec2 from, Vec2 to, std::span<const Figure> figures, float margin) {
    return std::ranges::all_of(figures, [&](const Figure& figure) {
        // A crosshair that starts nearer than the margin may still turn away.
        const float needed = std::min(margin, Clearance(figure, from) - SweepSlack);
        return SweepClearance(from, to, figure) >= needed;
    });
}

std::optional<std::vector<Vec2>> PlanSweep(Vec2 from, Vec2 to, std::span<const Figure> figures,
                                           float margin) {
    if (SweepClear(from, to, figures, margin)) return std::vector<Vec2>{to};
    // Corners to turn at: the two of an L between the ends, and those just off
    // each figure's box.
    std::vector<Vec2> corners = {{to.x, from.y}, {from.x, to.y}};
    for (const Figure& figure : figures) {
        // Only the figures near the straight way give corners worth trying.
        if (SweepClearance(from, to, figure) > NearWay) continue;
        const float off = figure.Radius + margin * 1.5f + 0.2f;
        const float left = std::min(figure.From.x, figure.To.x) - off;
        const float right = std::max(figure.From.x, figure.To.x) + off;
        const float low = std::min(figure.From.y, figure.To.y) - off;
        const float high = std::max(figure.From.y, figure.To.y) + off;
        corners.insert(corners.end(), {{left, low}, {left, high}, {right, low}, {right, high}});
    }
    std::erase_if(corners, [&](Vec2 corner) {
        return Covered(figures, corner, margin, std::numeric_limits<float>::max());
    });
    std::optional<std::vector<Vec2>> best;
    float bestLength = std::numeric_limits<float>::max();
    const auto consider = [&](std::vector<Vec2> way, float length) {
        if (length >= bestLength) return;
        bestLength = length;
        best = std::move(way);
    };
    for (Vec2 corner : corners)
        if (SweepClear(from, corner, figures, margin) && SweepClear(corner, to, figures, margin))
            consider({corner, to}, Length(from, corner) + Length(corner, to));
    if (best) return best;
    for (Vec2 first : corners) {
        if (!SweepClear(from, first, figures, margin)) continue;
        for (Vec2 second : corners)
            if (SweepClear(first, second, figures, margin) &&
                SweepClear(second, to, figures, margin))
                consider({first, second, to},
                         Length(from, first) + Length(first, second) + Length(second, to));
    }
    return best;
}

}  // namespace Brisklet::BotSight
