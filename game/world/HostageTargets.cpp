/*
 * Keeps one list of living hostages and their positions per physics step, shared by all who ask.
 */
#include "game/world/HostageTargets.h"

#include <memory>

#include "engine/core/Object.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"

HostageTargets& HostageTargets::Of(Engine::App& app) {
    if (auto* targets = app.FindModule<HostageTargets>()) return *targets;
    return app.Install(std::make_unique<HostageTargets>());
}

const std::vector<HostageTarget>& HostageTargets::Of(Engine::App& app,
                                                     const Brisklet::Level& level) {
    const uint64_t step = app.GetTime().PhysicsStepCount();
    // Both step and level must match, so a level change within a step rebuilds the list. The
    // returned reference is to this same list, which the next rebuild overwrites.
    if (step == m_Step && &level == m_Level) return m_Targets;
    m_Step = step;
    m_Level = &level;
    m_Targets.clear();
    for (const auto& hostage : level.Hostages)
        if (hostage && hostage->IsAlive())
            m_Targets.push_back({hostage, hostage->GetTransform().Position()});
    return m_Targets;
}
