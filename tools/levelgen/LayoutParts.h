#pragma once
// The pieces the layouts are put together from, and the layouts of the places
// beyond the streets and roofs (SiteLayouts.cpp).

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/Layout.h"

namespace Brisklet::LevelGen {

Placement Block(const std::string& name, Engine::Vec3 position, float yaw = 0);
// A row of buildings along z on both sides of the middle, at x = +-offset, standing at y.
void AddSideBuildings(Layout& layout, float offset, std::initializer_list<float> zs, float y = 0);
// A copy of a block on both sides of the middle, at x = +-offset, for each z,
// named `name` + Left or Right + its number along z.
void AddPairs(Layout& layout, const std::string& block, const std::string& name, float offset,
              std::initializer_list<float> zs, float y);
// Copies of a block, each with its own name.
void AddNamed(Layout& layout, const std::string& block,
              std::initializer_list<std::pair<const char*, Engine::Vec3>> placed);
// A strip on each side of the middle, between |x| = inner and outer.
std::vector<Area> Sides(float inner, float outer, float minZ, float maxZ, float y);
// The firing position (and, when `ground`, the ground slab round everything).
Layout BaseLayout(bool ground = true);
SkyLook Look(Engine::Vec3 zenith, Engine::Vec3 horizon, Engine::Vec3 fog, float fogStart,
             float fogEnd);

Layout PlazaLayout();
Layout ConstructionLayout();
Layout HarbourLayout();

}  // namespace Brisklet::LevelGen
