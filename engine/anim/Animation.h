#pragma once
// Advances animation in the loop's animate pass, by the frame's scaled delta:
// first every playing timeline (which may move or switch objects), then every
// animator followed by its IK pass, so the hand goals see where the timelines
// left their targets. Only active, enabled components take part, each in the
// order it was enabled.

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"

namespace Engine {

class Animator;
class TimelinePlayer;

class Animation final : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Animation; }
    // Finds the App's animation module, installing it on first use.
    static Animation& Of(App& app);

    void OnAnimate(App& app) override;

private:
    friend class Animator;
    friend class TimelinePlayer;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(TimelinePlayer& player);
    void Remove(TimelinePlayer& player);

    std::vector<Handle<Animator>> m_Animators;
    std::vector<Handle<TimelinePlayer>> m_Players;
};

}  // namespace Engine
