#pragma once
// The touch area over the shop's showcase stand: while a finger is on it the
// stand stops turning by itself, and dragging turns it by hand (half a degree
// per pixel, against the drag).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
template <class T>
class ComponentType;
struct PointerEventData;
}  // namespace Engine

namespace Brisklet {

class ShopDummyRotator : public Engine::Component {
public:
    static constexpr float DegreesPerPixel = -0.5f;

    static void Describe(Engine::ComponentType<ShopDummyRotator>& type);

    void OnPointerDown();
    void OnPointerUp();
    void OnDrag(float horizontalPixels);

protected:
    void OnCreate() override;

private:
    Engine::Subscription m_Down;
    Engine::Subscription m_Up;
    Engine::Subscription m_Dragged;
};

}  // namespace Brisklet
