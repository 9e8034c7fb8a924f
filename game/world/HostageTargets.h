#pragma once
// Where the level's hostages stand, worked out once a physics step for every
// zombie choosing its target: a crowd of zombies would otherwise walk the
// scene hierarchy for every hostage, every step.

#include <cstdint>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Brisklet {
class Level;
}  // namespace Brisklet

class Hostage;

struct HostageTarget {
    Engine::Handle<Hostage> Who;
    Engine::Vec3 Position{0};
};

class HostageTargets final : public Engine::Module {
public:
    static HostageTargets& Of(Engine::App& app);

    // The level's hostages in level order, as they stood at the start of this
    // physics step; one may have died since, so ask it before biting.
    const std::vector<HostageTarget>& Of(Engine::App& app, const Brisklet::Level& level);

private:
    std::vector<HostageTarget> m_Targets;
    const Brisklet::Level* m_Level = nullptr;
    uint64_t m_Step = UINT64_MAX;
};
