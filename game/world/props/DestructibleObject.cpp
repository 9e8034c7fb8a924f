/*
 * Breaks an object in one pass: Break marks it broken, tells listeners, spawns the effect, removes
 * the listed objects and joints, then shows the pieces and schedules the late clean-up. The
 * IsBroken flag is what keeps all this from happening twice. Entries in the lists may be empty or
 * already destroyed, so each handle is tested before use.
 */
#include "game/world/props/DestructibleObject.h"

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Timers.h"
#include "engine/physics/Rigidbody.h"
#include "game/services/VibrationManager.h"
#include "game/world/props/PropSupport.h"

// IsBroken is a registered field like the rest, so an object loaded with it set ignores Break from
// the start.
void DestructibleObject::Describe(Engine::ComponentType<DestructibleObject>& type) {
    type.Field("DestroySelf", &DestructibleObject::DestroySelf)
        .Field("BreakParticle", &DestructibleObject::BreakParticle)
        .Field("DestroyOnBreakObjects", &DestructibleObject::DestroyOnBreakObjects)
        .Field("DestroyOnBreakJoints", &DestructibleObject::DestroyOnBreakJoints)
        .Field("ActivateOnBreakObjects", &DestructibleObject::ActivateOnBreakObjects)
        .Field("DelayedDestroyOnBreakObjects", &DestructibleObject::DelayedDestroyOnBreakObjects)
        .Field("DelayedDestroyDuration", &DestructibleObject::DelayedDestroyDuration)
        .Field("IsExplosiveForce", &DestructibleObject::IsExplosiveForce)
        .Field("IsBroken", &DestructibleObject::IsBroken);
}

void DestructibleObject::Break(Engine::Vec3 position, Engine::Vec3 direction) {
    if (IsBroken) return;
    // Set before the event is raised, so a listener that calls Break again returns at once instead
    // of recursing.
    IsBroken = true;
    Props::TraceProp(*this, "PropBroken");
    OnBroken.Raise(*this);

    const Engine::Transform& transform = GetTransform();
    // The effect appears at the object's own place and rotation; the struck position matters only
    // for the kick in ShowPieces.
    Props::SpawnEffect(*this, BreakParticle, transform.Position(), transform.Rotation());
    Engine::Scene& scene = GetScene();
    // Destroyed at the end of the frame: the steps below still run.
    if (DestroySelf) scene.Destroy(GetObject());
    for (const auto& object : DestroyOnBreakObjects)
        if (object) scene.Destroy(*object);
    for (const auto& joint : DestroyOnBreakJoints)
        if (joint) scene.Destroy(*joint);
    ShowPieces(position, direction);
    ScheduleDelayedDestroy();
    Brisklet::VibrationManager::Instance(GetApp()).VibrateDestructibleBreak();
}

void DestructibleObject::ShowPieces(Engine::Vec3 position, Engine::Vec3 direction) {
    for (const auto& piece : ActivateOnBreakObjects) {
        if (!piece) continue;
        // Switched on before its bodies are gathered and kicked, so the force meets pieces that
        // are already in play.
        piece->SetActive(true);
        for (Engine::Rigidbody* body : piece->GetComponentsInChildren<Engine::Rigidbody>()) {
            // The blast changes velocity directly, so heavy and light pieces fly alike. The shove
            // is a force of 50 along a unit direction, which moves heavy pieces less.
            if (IsExplosiveForce)
                body->AddExplosionForce(PieceBlast, position, Props::PushRadius, PieceBlastLift,
                                        Engine::ForceMode::VelocityChange);
            else
                body->AddForceAtPosition(direction * PieceShove, position);
        }
    }
}

void DestructibleObject::ScheduleDelayedDestroy() {
    if (DelayedDestroyOnBreakObjects.empty()) return;
    // The object may be gone by then (destroyed with its level, or by itself).
    GetApp().Timers().Schedule(DelayedDestroyDuration,
                               [self = Engine::Handle<DestructibleObject>(this)] {
                                   DestructibleObject* alive = self.Get();
                                   if (!alive) return;
                                   // The list is read when the timer fires, so objects destroyed
                                   // in the meantime show up as empty handles and are skipped.
                                   for (const auto& object : alive->DelayedDestroyOnBreakObjects)
                                       if (object) alive->GetScene().Destroy(*object);
                               });
}
