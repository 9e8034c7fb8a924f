#pragma once
// The shop scene's manager: the working copy of ownership while the shop is
// open (one ShopData per catalogue item, rebuilt on every opening), the shop
// cameras per tab, the turning showcase stand, and the write-back of the
// equipped set. Closing the shop inside a level puts the equipped skins on it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/shop/ShopItem.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

struct ShopData {
    std::string UniqueName;
    Brisklet::ShopItemType ShopItemType = Brisklet::ShopItemType::WeaponSniper;
    bool Owned = false;
    bool Equipped = false;
};

class ShopManager : public Engine::Component {
public:
    // The showcase stand; the selected item's model stands under it.
    Engine::Handle<Engine::Object> Dummy;
    // One per category, indexed by ShopItemCategory.
    std::vector<Engine::Handle<Engine::VirtualCamera>> ShopCameras;
    // Degrees per second of the stand's own turn.
    float TurnSpeed = 40;
    // Set while a finger is on the stand's drag area: the stand then stops turning.
    bool MouseDownOnDummyArea = false;
    Engine::Event<ShopItemCategory> OnTabChanged;
    std::vector<ShopData> ShopRepository;

    static void Describe(Engine::ComponentType<ShopManager>& type);
    static ShopManager* Instance() { return m_Instance; }

    bool IsShopOpen() const { return m_IsShopOpen; }

    // Starts a visit: working copy from the registry, camera of tab 0, no banner.
    void Init();
    // Ends it: no working copy, skins onto a loaded level, the player's camera, the banner.
    void Unload();
    // The shop screen's tab changed to the category index.
    void TabChanged(int32_t index);

    // Exactly one equipped entry of accessoryType remains: accessoryName's.
    void SetEquippedItem(std::string_view accessoryName, ShopItemType accessoryType);
    void SetOwnedItem(std::string_view accessoryName);
    ShopData* GetShopData(std::string_view accessoryName);
    bool IsEquipped(std::string_view accessoryName) const;
    bool IsOwned(std::string_view accessoryName) const;
    // Writes the equipped entries the registry lists as owned as its equipped set, and saves.
    void Save();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    const ShopData* Find(std::string_view accessoryName) const;
    void SwitchCamera(Engine::VirtualCamera* camera);

    static inline ShopManager* m_Instance = nullptr;
    bool m_IsShopOpen = false;
};

}  // namespace Brisklet
