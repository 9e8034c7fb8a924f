/*
 * Clones a bar under its owner, ties it to a health source and redraws it on demand. Health is not
 * polled: the owner calls UpdateBar after each change, which sets one fill at once and starts a
 * tween for the other. The late frame only turns the bar, after the camera and owner have had
 * their frame.
 */
#include "game/world/Healthbar.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/PropertyTweens.h"
#include "game/ui/GuiManager.h"
#include "game/world/IHasHealth.h"

void Healthbar::Describe(Engine::ComponentType<Healthbar>& type) {
    type.Field("ActualBar", &Healthbar::ActualBar).Field("DelayedBar", &Healthbar::DelayedBar);
}

Healthbar* Healthbar::Create(Engine::Component& owner, const IHasHealth& target, float height) {
    // Every bar is cloned from the one template the interface holds.
    const Brisklet::GuiManager* gui = Brisklet::GuiManager::Instance();
    const Engine::Template* source = gui ? gui->HealthbarPrefab.Get() : nullptr;
    // Callers must accept nullptr, both here and when the clone carries no Healthbar.
    if (!source) return nullptr;
    Engine::Object& made = Engine::Instantiate(owner.GetScene(), *source, owner.GetObject());
    auto* bar = made.GetComponent<Healthbar>();
    if (bar) bar->Load(target, height);
    return bar;
}

void Healthbar::OnCreate() {
    m_Canvas = GetObject().GetComponent<Engine::Canvas>();
    if (m_Canvas) m_Canvas->WorldCamera = Engine::CameraDirector::Of(GetApp()).MainCamera();
    if (m_Canvas) m_Canvas->SetEnabled(false);
}

void Healthbar::Load(const IHasHealth& target, float height) {
    m_Target = &target;
    GetTransform().SetLocalPosition({0, height, 0});
    OnLateFrame();
}

bool Healthbar::IsShown() const {
    return m_Canvas && m_Canvas->Enabled();
}

void Healthbar::UpdateBar() {
    // A total of 0 would make the division below meaningless.
    if (!m_Target || m_Target->TotalHealth() <= 0) return;
    // Both sides are cast because integer division would give 0 for every hurt target; 30 of 120
    // must give 0.25.
    const float fraction =
        static_cast<float>(m_Target->CurrentHealth()) / static_cast<float>(m_Target->TotalHealth());
    // Nothing here hides the bar again, so it stays up when health returns to full.
    if (fraction != 1 && m_Canvas && !m_Canvas->Enabled()) m_Canvas->SetEnabled(true);
    if (ActualBar) ActualBar->FillAmount = fraction;
    // The tween still running from the last hit must end first, or two tweens would write the same
    // fill.
    m_DelayedFill.Kill();
    if (DelayedBar)
        m_DelayedFill = Plumtide::FilledImageExtensions::TweenFillAmount(*DelayedBar, fraction,
                                                                         DelayedFillSeconds);
}

void Healthbar::Clear() {
    // With no target, an UpdateBar that still arrives returns at once.
    m_Target = nullptr;
    GetScene().Destroy(GetObject());
}

void Healthbar::OnLateFrame() {
    // Only a shown bar needs to turn.
    if (!IsShown()) return;
    const Engine::Camera* camera = Engine::CameraDirector::Of(GetApp()).MainCamera();
    if (!camera) return;
    const Engine::Vec3 away = GetTransform().Position() - camera->GetTransform().Position();
    // The direction runs from the camera to the bar; if both are at the same spot there is none,
    // and the old rotation stays.
    if (glm::dot(away, away) > 0) GetTransform().SetRotation(Engine::LookRotation(away));
}

void Healthbar::OnDestroy() {
    // The tween drives an image of this bar and must not outlast it.
    m_DelayedFill.Kill();
}
