/*
 * Runs a shop visit from Init to Unload on a working copy of what the player owns and has
 * equipped. Init fills the copy from the catalogue and the registry, the setters change the copy
 * alone, and Save writes the equipped part back. Save has to run before Unload, which empties the
 * copy. In between, tab changes are traced, passed to subscribers and shown through the tab's
 * camera, while the stand turns each frame.
 */
#include "game/shop/ShopManager.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/player/CameraManager.h"
#include "game/shop/CustomizationManager.h"

namespace Brisklet {

void ShopManager::Describe(Engine::ComponentType<ShopManager>& type) {
    type.Field("Dummy", &ShopManager::Dummy)
        .Field("ShopCameras", &ShopManager::ShopCameras)
        .Field("TurnSpeed", &ShopManager::TurnSpeed);
}

void ShopManager::OnCreate() {
    m_Instance = this;
}

void ShopManager::OnDestroy() {
    // Another manager may have been created before this one is destroyed; the check keeps its
    // pointer from being cleared.
    if (m_Instance == this) m_Instance = nullptr;
}

void ShopManager::OnFrame() {
    if (MouseDownOnDummyArea || !Dummy) return;
    // Real time: the shop may be open while the level runs slowed down.
    Engine::Transform& stand = Dummy->GetTransform();
    // At 40 degrees per second, a frame of 0.05 s turns the stand by 2 degrees.
    const float degrees = GetApp().GetTime().UnscaledDeltaTime() * TurnSpeed;
    stand.SetLocalRotation(stand.LocalRotation() * Engine::EulerToQuat({0, degrees, 0}));
}

void ShopManager::Init() {
    // Starting from empty keeps a second Init from doubling the entries. Without a GameManager the
    // shop still opens, with no entries.
    ShopRepository.clear();
    if (const GameManager* game = GameManager::Instance())
        for (const ShopItem& item : game->ShopInventory.Items)
            ShopRepository.push_back({item.UniqueName, item.ItemType,
                                      Registry::IsOwnedAccessory(item.UniqueName),
                                      Registry::IsEquippeddAccessory(item.UniqueName)});
    if (!ShopCameras.empty()) SwitchCamera(ShopCameras.front().Get());
    m_IsShopOpen = true;
    if (GameManager* game = GameManager::Instance()) game->SetBannerVisible(false);
}

void ShopManager::Unload() {
    // Equips that were not saved are dropped here. Pointers from GetShopData also end here, as
    // they do in Init, since they point into this vector.
    ShopRepository.clear();
    m_IsShopOpen = false;
    GameManager* game = GameManager::Instance();
    CustomizationManager* customization = CustomizationManager::Instance();
    if (game && game->CurrentLevel && customization) {
        // The level behind the main menu is not in play yet: it is dressed when it starts.
        if (game->GameState() == GameState::MainMenu)
            customization->ApplyWhenPlayed();
        else
            customization->ApplyAll(*game->CurrentLevel);
    }
    if (game && game->Player) SwitchCamera(game->Player->PlayerCamera.Get());
    if (game) game->SetBannerVisible(true);
}

void ShopManager::TabChanged(int32_t index) {
    GetApp().GetTrace().Write("ShopTabChanged",
                              {{"category", ToString(static_cast<ShopItemCategory>(index))}});
    if (OnTabChanged.HasSubscribers()) OnTabChanged.Raise(static_cast<ShopItemCategory>(index));
    // An index without a camera is still traced and raised above; it just leaves the view as it
    // is.
    if (index < 0 || static_cast<std::size_t>(index) >= ShopCameras.size()) return;
    const CameraManager* cameras = CameraManager::Instance();
    Engine::VirtualCamera* camera = ShopCameras[static_cast<std::size_t>(index)].Get();
    // The comparison avoids starting a switch to the camera that is already current.
    if (cameras && cameras->CurrentVirtualCamera() != camera) SwitchCamera(camera);
}

void ShopManager::SwitchCamera(Engine::VirtualCamera* camera) {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ChangeCameraWithBlend(camera, 0, Engine::BlendStyle::EaseInOut);
}

void ShopManager::SetEquippedItem(std::string_view accessoryName, ShopItemType accessoryType) {
    // Clearing the whole type first leaves no second equipped entry of it. If accessoryName is not
    // in the copy, the type ends up with nothing equipped.
    for (ShopData& entry : ShopRepository)
        if (entry.ShopItemType == accessoryType) entry.Equipped = false;
    if (ShopData* entry = GetShopData(accessoryName)) entry->Equipped = true;
}

void ShopManager::SetOwnedItem(std::string_view accessoryName) {
    // This marks the working copy alone. Save asks the registry about ownership, so the item has
    // to be recorded there too before its equip is written.
    if (ShopData* entry = GetShopData(accessoryName)) entry->Owned = true;
}

const ShopData* ShopManager::Find(std::string_view accessoryName) const {
    const auto it = std::ranges::find(ShopRepository, accessoryName, &ShopData::UniqueName);
    return it == ShopRepository.end() ? nullptr : &*it;
}

ShopData* ShopManager::GetShopData(std::string_view accessoryName) {
    // The cast is valid because this overload runs on a non-const manager, so the entry itself is
    // not const.
    return const_cast<ShopData*>(Find(accessoryName));
}

bool ShopManager::IsEquipped(std::string_view accessoryName) const {
    const ShopData* entry = Find(accessoryName);
    return entry && entry->Equipped;
}

bool ShopManager::IsOwned(std::string_view accessoryName) const {
    const ShopData* entry = Find(accessoryName);
    return entry && entry->Owned;
}

void ShopManager::Save() {
    // The set is rebuilt from nothing, so items unequipped during the visit drop out. With an
    // empty working copy, as after Unload, it would be written empty.
    Registry::ClearEquippedAccessories();
    for (const ShopData& entry : ShopRepository)
        if (entry.Equipped && Registry::IsOwnedAccessory(entry.UniqueName))
            Registry::AddToEquippedAccessories(entry.UniqueName);
    Registry::Save();
}

}  // namespace Brisklet
