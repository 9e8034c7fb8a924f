/*
 * Turns the hostage's health, state and surroundings into two weights each late frame, a cower and
 * a flinch, and lays the blended pose over the animated body through m_Body. A drop in health
 * since the last frame starts the flinch, and the cower grows or shrinks with frame time. OnCreate
 * must have collected the body first. When neither weight is left, or the hostage is dead, the
 * body goes back to rest.
 */
#include "game/world/HostageReactions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"

namespace {

constexpr float CowerSeconds = 0.3f;  // into the cower, and out of it
// The cower's pose, in degrees: bent over, head down, arms brought forward.
constexpr float CowerLean = 28;
constexpr float CowerHead = 25;
constexpr float CowerArms = 70;
// The flinch's: a jolt back, the head thrown back, the arms drawn in.
constexpr float FlinchLean = -14;
constexpr float FlinchHead = -22;
constexpr float FlinchArms = 35;

}  // namespace

void HostageReactions::Describe(Engine::ComponentType<HostageReactions>& type) {
    type.Field("CowerRadius", &HostageReactions::CowerRadius)
        .Field("FlinchSeconds", &HostageReactions::FlinchSeconds);
}

void HostageReactions::OnCreate() {
    m_Hostage = GetObject().GetComponent<Hostage>();
    m_Body.Collect(GetObject());
}

bool HostageReactions::ZombieNear() const {
    const Brisklet::Level* level = World::CurrentLevel();
    if (!level) return false;
    const Engine::Vec3 position = GetTransform().Position();
    return std::ranges::any_of(level->Zombies, [&](const auto& zombie) {
        return zombie && zombie->IsAlive() &&
               glm::distance(zombie->GetTransform().Position(), position) <= CowerRadius;
    });
}

void HostageReactions::OnLateFrame() {
    const Hostage* hostage = m_Hostage.Get();
    // Looked up once: this runs for every hostage every frame.
    if (!m_Animator.IsSet()) m_Animator = GetObject().GetComponent<Engine::Animator>();
    const Engine::Animator* animator = m_Animator.Get();
    if (!hostage || !hostage->IsAlive() || (animator && !animator->Enabled())) {
        m_Body.Rest();
        m_Cower = 0;
        m_FlinchLeft = 0;
        return;
    }
    const float dt = GetApp().GetTime().DeltaTime();
    // m_Health starts at -1, so the first frame only records the health and a fresh hostage does
    // not flinch. A new wound during a flinch starts it over in full.
    if (m_Health >= 0 && hostage->CurrentHealth() < m_Health) m_FlinchLeft = FlinchSeconds;
    m_Health = hostage->CurrentHealth();
    m_FlinchLeft = std::max(0.0f, m_FlinchLeft - dt);

    const HostageState state = hostage->State();
    const bool standing = state == HostageState::Standing || state == HostageState::None;
    // Only a standing hostage asks for zombies near, which spares the others the walk over the
    // level's zombies.
    const float target = standing && ZombieNear() ? 1.0f : 0.0f;
    const float step = dt / CowerSeconds;
    m_Cower = std::clamp(m_Cower + (target > m_Cower ? step : -step), 0.0f, 1.0f);

    // The flinch rises and falls once over its seconds.
    const float flinch =
        FlinchSeconds > 0 ? std::sin(glm::pi<float>() * m_FlinchLeft / FlinchSeconds) : 0.0f;
    // Eases both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
    const float cower = m_Cower * m_Cower * (3 - 2 * m_Cower);
    if (cower == 0 && flinch == 0) return m_Body.Rest();
    // The two add up: at full cower and the peak of a flinch the lean is 28 - 14 = 14 degrees, the
    // head 25 - 22 = 3 and the arms 70 + 35 = 105.
    m_Body.Apply(GetObject(), {.Lean = cower * CowerLean + flinch * FlinchLean,
                               .Head = cower * CowerHead + flinch * FlinchHead,
                               .Arms = cower * CowerArms + flinch * FlinchArms});
}
