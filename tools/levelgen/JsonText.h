#pragma once
// JSON text laid out the way our content files are written by hand: whatever
// fits in a line stays on it, objects too long for one wrap their members onto
// lines aligned after the brace, lists too long for one put each element on its
// own line, and the root object has one member per line.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Brisklet::LevelGen {

inline constexpr std::size_t JsonLineWidth = 110;

// Ends with a newline.
std::string FormatJson(const nlohmann::ordered_json& root);

// Whole numbers without a decimal point, others to the centimetre.
nlohmann::ordered_json JsonNumber(float value);
nlohmann::ordered_json JsonVector(Engine::Vec3 v);

}  // namespace Brisklet::LevelGen
