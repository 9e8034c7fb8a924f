/*
 * A bite fills m_LungeLeft and each late frame drains it, turning what is left into a pose for
 * BodyLanguage. A new bite during a lunge starts the count again from LungeSeconds.
 */
#include "game/world/ZombieLunge.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "game/world/Zombie.h"

namespace {

constexpr float LungeLean = 22;   // degrees forward at the hips at the lunge's height
constexpr float LungeArms = -25;  // the arms reach up and out

}  // namespace

void ZombieLunge::Describe(Engine::ComponentType<ZombieLunge>& type) {
    type.Field("LungeSeconds", &ZombieLunge::LungeSeconds).Field("Reach", &ZombieLunge::Reach);
}

void ZombieLunge::OnCreate() {
    m_Zombie = GetObject().GetComponent<Zombie>();
    m_Body.Collect(GetObject());
    if (m_Zombie)
        m_Bite =
            m_Zombie->OnBite.Subscribe([this](Zombie&, Hostage&) { m_LungeLeft = LungeSeconds; });
}

void ZombieLunge::OnLateFrame() {
    const Zombie* zombie = m_Zombie.Get();
    // Looked up once: this runs for every zombie every frame.
    if (!m_Animator.IsSet()) m_Animator = GetObject().GetComponent<Engine::Animator>();
    const Engine::Animator* animator = m_Animator.Get();
    // Death or a disabled animator cuts the lunge short; an object without an animator still
    // lunges.
    if (!zombie || !zombie->IsAlive() || (animator && !animator->Enabled())) m_LungeLeft = 0;
    m_LungeLeft = std::max(0.0f, m_LungeLeft - GetApp().GetTime().DeltaTime());
    if (m_LungeLeft <= 0 || LungeSeconds <= 0) return m_Body.Rest();
    // Half a sine wave, 0 at both ends: with 0.225 of 0.45 seconds left it is 1, giving the full
    // 22 degrees of lean, -25 for the arms and all of Reach.
    const float lunge = std::sin(glm::pi<float>() * m_LungeLeft / LungeSeconds);
    m_Body.Apply(GetObject(),
                 {.Lean = lunge * LungeLean, .Arms = lunge * LungeArms, .Forward = lunge * Reach});
}
