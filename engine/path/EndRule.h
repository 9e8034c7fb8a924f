#pragma once
// What a distance beyond either end of a path stands for.

namespace Engine {

enum class EndRule {
    Stop,     // clamped to [0, length]
    Loop,     // wraps: past the end starts over from the beginning
    Reverse,  // ping-pong: past the end runs back towards the start, and so on
};

// The distance in [0, length] that `distance` (metres, either sign) reaches under
// the rule. Negative distances fall under the same rule; a zero length gives 0.
float ResolveDistance(float distance, float length, EndRule rule);

}  // namespace Engine
