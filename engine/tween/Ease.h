#pragma once
// Easing curves: pure functions from linear progress t in [0, 1] to eased
// progress, 0 at t = 0 and 1 at t = 1.

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

// The ease of a value tween that names none. Sequences, shakes and punches are
// linear instead: their own timing is the motion.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float ApplyEase(Ease ease, float t);

}  // namespace Engine
