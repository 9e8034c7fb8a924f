/*
 * Turns the car's passage through trigger volumes into calls and flags on the driving level. Each
 * area finds its level or stage at creation, then filters on the car layer and its own alive flag.
 * Pass, speed and win areas clear that flag before acting, so a second car collider has no effect.
 * A stop area instead holds a state, raised on entry and lowered on exit or when its barricade
 * breaks.
 */
#include "game/modes/CarAreas.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTypes.h"
#include "game/modes/CarLevel.h"
#include "game/modes/CarStage.h"
#include "game/world/props/RoadBarricade.h"

namespace Brisklet {

bool IsCar(const Engine::Collider& collider) {
    return collider.GetObject().Layer() == static_cast<int>(Layer::Car);
}

void CarStagePassArea::Describe(Engine::ComponentType<CarStagePassArea>& type) {
    type.Field("IsAlive", &CarStagePassArea::IsAlive);
}

void CarStagePassArea::OnCreate() { m_Stage = GetObject().GetComponentInParent<CarStage>(true); }

void CarStagePassArea::OnTriggerEnter(Engine::Collider& other) {
    if (!IsAlive || !IsCar(other)) return;
    IsAlive = false;
    if (CarStage* stage = m_Stage.Get()) stage->StageStarted();
}

void CarSpeedLimitArea::Describe(Engine::ComponentType<CarSpeedLimitArea>& type) {
    type.Field("CarSpeed", &CarSpeedLimitArea::CarSpeed).Field("IsAlive", &CarSpeedLimitArea::IsAlive);
}

void CarSpeedLimitArea::OnCreate() {
    m_CarLevel = GetObject().GetComponentInParent<Brisklet::CarLevel>(true);
}

void CarSpeedLimitArea::OnTriggerEnter(Engine::Collider& other) {
    if (!IsAlive || !IsCar(other)) return;
    IsAlive = false;
    // Replaces the base speed that SpeedLimit reads. The car eases to the new limit over the
    // following physics steps instead of jumping to it.
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->CarSpeed = CarSpeed;
}

void CarStopArea::Describe(Engine::ComponentType<CarStopArea>& type) {
    type.Field("DeactivateOnBreak", &CarStopArea::DeactivateOnBreak);
}

void CarStopArea::OnCreate() {
    m_CarLevel = GetObject().GetComponentInParent<Brisklet::CarLevel>(true);
    // With no barricade set there is no subscription, and only leaving the zone clears the stop.
    if (RoadBarricade* barricade = DeactivateOnBreak.Get())
        m_Broken = barricade->OnBroken.Subscribe([this](RoadBarricade&) { OnBarricadeBroken(); });
}

// The callback captures this, so it must not outlive the area.
void CarStopArea::OnDestroy() { m_Broken.Reset(); }

void CarStopArea::OnTriggerEnter(Engine::Collider& other) {
    if (!_isAlive || !IsCar(other)) return;
    _inTriggerZone = true;
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->IsStopping = true;
}

void CarStopArea::OnTriggerExit(Engine::Collider& other) {
    if (!_isAlive || !IsCar(other)) return;
    _inTriggerZone = false;
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->IsStopping = false;
}

void CarStopArea::OnBarricadeBroken() {
    // From here on the exit handler ignores the car, so a car inside the zone has to be released
    // below. A car elsewhere is left alone, since another stop area may be holding it.
    _isAlive = false;
    if (!_inTriggerZone) return;
    _inTriggerZone = false;
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->IsStopping = false;
}

void CarLevelWinArea::Describe(Engine::ComponentType<CarLevelWinArea>& type) {
    type.Field("IsAlive", &CarLevelWinArea::IsAlive);
}

void CarLevelWinArea::OnCreate() {
    m_CarLevel = GetObject().GetComponentInParent<Brisklet::CarLevel>(true);
}

void CarLevelWinArea::OnTriggerEnter(Engine::Collider& other) {
    if (!IsAlive || !IsCar(other)) return;
    IsAlive = false;
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->WinLevel();
}

}  // namespace Brisklet
