/*
 * Turns pointer events on the touch area into a held flag on the shop manager and a hand rotation
 * of its showcase stand; with no shop manager the events do nothing.
 */
#include "game/ui/ShopDummyRotator.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "game/shop/ShopManager.h"

namespace Brisklet {

void ShopDummyRotator::Describe(Engine::ComponentType<ShopDummyRotator>&) {}

void ShopDummyRotator::OnCreate() {
    auto* events = GetObject().GetComponent<Engine::PointerEvents>();
    // Without a pointer events component on the same object the area stays inert.
    if (!events) return;
    m_Down =
        events->PointerDown.Subscribe([this](const Engine::PointerEventData&) { OnPointerDown(); });
    m_Up = events->PointerUp.Subscribe([this](const Engine::PointerEventData&) { OnPointerUp(); });
    m_Dragged = events->Dragged.Subscribe(
        [this](const Engine::PointerEventData& data) { OnDrag(data.Delta.x); });
}

void ShopDummyRotator::OnPointerDown() {
    if (ShopManager* shop = ShopManager::Instance()) shop->MouseDownOnDummyArea = true;
}

void ShopDummyRotator::OnPointerUp() {
    if (ShopManager* shop = ShopManager::Instance()) shop->MouseDownOnDummyArea = false;
}

void ShopDummyRotator::OnDrag(float horizontalPixels) {
    ShopManager* shop = ShopManager::Instance();
    if (!shop || !shop->Dummy) return;
    Engine::Transform& stand = shop->Dummy->GetTransform();
    // Each event adds its own step to the current rotation: a drag of 10 pixels gives 10 * -0.5 =
    // -5 degrees about the stand's vertical axis. Multiplying on the right applies the step in the
    // stand's own frame.
    stand.SetLocalRotation(stand.LocalRotation() *
                           Engine::EulerToQuat({0, horizontalPixels * DegreesPerPixel, 0}));
}

}  // namespace Brisklet
