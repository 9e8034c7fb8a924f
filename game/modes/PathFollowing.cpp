/*
 * Moves a path rider smoothly to its target and gives the end rules their names, as a table for
 * content and one by one for traces.
 */
#include "game/modes/PathFollowing.h"

#include "engine/core/SmoothDamp.h"

namespace Brisklet {

Engine::Vec3 FollowTarget(Engine::Transform& transform, Engine::Vec3 target, Engine::Vec3& velocity,
                          float deltaTime) {
    const Engine::Vec3 from = transform.Position();
    // The velocity is left as it was, so a follower that sets off again resumes with it.
    if (glm::distance(from, target) <= ArrivedDistance) return Engine::Vec3(0);
    // SmoothDamp updates the velocity for the next call, so a follower must pass the same variable
    // each time.
    const Engine::Vec3 to = Engine::SmoothDamp(from, target, velocity, FollowSmoothTime, deltaTime);
    transform.SetPosition(to);
    return to - from;
}

const Engine::EnumNames& EndRuleNames() {
    static const Engine::EnumNames names = {{"Stop", static_cast<int64_t>(Engine::EndRule::Stop)},
                                            {"Loop", static_cast<int64_t>(Engine::EndRule::Loop)},
                                            {"Reverse", static_cast<int64_t>(Engine::EndRule::Reverse)}};
    return names;
}

std::string_view NameOf(Engine::EndRule rule) {
    switch (rule) {
        case Engine::EndRule::Stop:
            return "Stop";
        case Engine::EndRule::Loop:
            return "Loop";
        case Engine::EndRule::Reverse:
            return "Reverse";
    }
    // Reached only by a value that matches none of the cases.
    return "";
}

}  // namespace Brisklet
