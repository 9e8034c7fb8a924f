#pragma once
// One cell of the shop's pages: the item's thumbnail when it is owned, a
// question mark when it is not, and a marker on the equipped one. Tapping an
// owned cell equips it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shop/ShopItem.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class ShopPanel;

class ShopPanelItem : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Selected;
    Engine::Handle<Engine::Image> Item;
    Engine::Handle<Engine::Image> Qm;
    const Brisklet::ShopItem* ShopItem = nullptr;

    static void Describe(Engine::ComponentType<ShopPanelItem>& type);

    void Init(const Brisklet::ShopItem& item, ShopPanel& panel);
    void Refresh();
    void OnItemClick();

private:
    ShopPanel* m_Panel = nullptr;
    Engine::Subscription m_Clicked;
};

}  // namespace Brisklet
