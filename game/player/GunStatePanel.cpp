/*
 * Shows the current gun's bullet count and offers its unlocked neighbours on two buttons. A shot
 * event refreshes the count, and a click selects the gun, saves the choice and then refreshes
 * count and buttons. Player and level are looked up through the game manager on each call and may
 * be null, while the sorted gun list is kept after its first use. Unlocks and gun changes made
 * elsewhere are not watched here, so the caller has to run Load or LoadGuns after them.
 */
#include "game/player/GunStatePanel.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/player/Gun.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

constexpr float CounterFontSize = 54;
constexpr float PulseFontSize = 80;

// A null element, or one without a rect transform, is skipped, so the panel also works with parts
// of its layout left out.
void SetWidth(Engine::Component* element, float width) {
    if (!element) return;
    if (auto* rect = element->GetObject().GetComponent<Engine::RectTransform>())
        rect->SizeDelta.x = width;
}

}  // namespace

void GunStatePanel::Describe(Engine::ComponentType<GunStatePanel>& type) {
    type.Field("BulletImageBackground", &GunStatePanel::BulletImageBackground)
        .Field("BulletText", &GunStatePanel::BulletText)
        .Field("GunsParent", &GunStatePanel::GunsParent)
        .Field("PreviousButton", &GunStatePanel::PreviousButton)
        .Field("NextButton", &GunStatePanel::NextButton);
}

GunStatePanel* GunStatePanel::Current() {
    GuiManager* gui = GuiManager::Instance();
    return gui ? gui->GunStatePanel.Get() : nullptr;
}

Level* GunStatePanel::CurrentLevel() const {
    GameManager* game = GameManager::Instance();
    return game ? game->CurrentLevel.Get() : nullptr;
}

PlayerController* GunStatePanel::Player() const {
    GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

// The cache is filled only once a player exists; until then the list is empty and the next call
// tries again. The order is fixed at that moment: unlock levels changed later do not sort the list
// anew. Locked guns are included, and LoadGuns filters them on each call.
const std::vector<Engine::Handle<::Gun>>& GunStatePanel::Guns() {
    if (m_GunsCached) return _guns;
    PlayerController* player = Player();
    if (!player) return _guns;
    std::vector<::Gun*> guns;
    for (::Gun* gun : player->GetGuns())
        if (gun) guns.push_back(gun);
    std::ranges::stable_sort(guns, {}, &::Gun::UnlockLevel);
    _guns.assign(guns.begin(), guns.end());
    m_GunsCached = true;
    return _guns;
}

void GunStatePanel::OnStart() {
    if (PlayerController* player = Player())
        m_ShotSubscription = player->OnShoot.Subscribe([this](::Gun& gun) { ShowBullets(gun); });
    for (const auto& button : {PreviousButton, NextButton}) {
        if (!button) continue;
        if (auto* clickable = button->GetObject().GetComponent<Engine::Button>()) {
            // The callback holds a handle rather than a reference, so it can test whether the
            // button still exists when the click arrives.
            Engine::Handle<GunButton> target = button;
            m_ClickSubscriptions.push_back(clickable->Clicked().Subscribe([this, target] {
                if (target) OnGunButtonClicked(*target);
            }));
        }
    }
}

// The callbacks capture this panel, so their subscriptions must end with it.
void GunStatePanel::OnDestroy() {
    m_ShotSubscription.Reset();
    m_ClickSubscriptions.clear();
}

void GunStatePanel::Load() {
    UpdateBullets();
    LoadGuns();
}

void GunStatePanel::UpdateBullets() {
    const PlayerController* player = Player();
    if (const ::Gun* gun = player ? player->CurrentGun() : nullptr) ShowBullets(*gun);
}

void GunStatePanel::ShowBullets(const ::Gun& gun) {
    if (!BulletText) return;
    BulletText->FontSize = CounterFontSize;
    BulletText->Value = gun.BulletsText();
    BulletText->Tint = gun.BulletsTextColor();
    // Both widths grow by 40 per character: "120" gives 160 for the text and 210 for its
    // background, and an empty text still leaves 40 and 90.
    const auto characters = static_cast<float>(BulletText->Value.size());
    SetWidth(BulletText.Get(), 40 * characters + 40);
    SetWidth(BulletImageBackground.Get(), 40 * characters + 90);
}

void GunStatePanel::LoadGuns() {
    PlayerController* player = Player();
    std::vector<::Gun*> unlocked;
    for (const auto& gun : Guns())
        if (gun && gun->IsUnlocked) unlocked.push_back(gun.Get());
    const auto count = static_cast<int64_t>(unlocked.size());
    const auto found = std::ranges::find(unlocked, player ? player->CurrentGun() : nullptr);
    const int64_t i = found == unlocked.end() ? 0 : found - unlocked.begin();
    // The index wraps at both ends; adding count before the second remainder is needed because -1
    // % 3 is -1 in C++. With three unlocked guns and the first one current, the previous button
    // gets (-1 + 3) % 3 = 2, the last gun, and the next button gets 1. A current gun that is not
    // in the list counts as index 0.
    const auto at = [&](int64_t index) {
        return unlocked[static_cast<std::size_t>((index % count + count) % count)];
    };
    // None or one gun to offer: no buttons, and no wrapping over an empty list.
    if (PreviousButton) {
        if (count >= 2)
            PreviousButton->AssignGun(*at(i - 1));
        else
            PreviousButton->Clear();
    }
    // With exactly two guns both neighbours are the same gun, so only the previous button offers
    // it.
    if (NextButton) {
        if (count >= 3)
            NextButton->AssignGun(*at(i + 1));
        else
            NextButton->Clear();
    }
}

void GunStatePanel::HideGuns() {
    if (GunsParent) GunsParent->SetActive(false);
}

void GunStatePanel::ShowGuns() {
    if (GunsParent) GunsParent->SetActive(true);
}

void GunStatePanel::ShakeBulletIcon() {
    if (!BulletText) return;
    // A pulse still running is stopped and the size put back first, so that repeated calls start
    // from 54 and do not grow from a half-enlarged size.
    _fontTween.Kill();
    BulletText->FontSize = CounterFontSize;
    _fontTween = Extensions::TweenFontSize(*BulletText, PulseFontSize, 0.1f)
                     .SetLoops(2, Engine::LoopType::BackAndForth);
}

void GunStatePanel::OnGunButtonClicked(GunButton& button) {
    PlayerController* player = Player();
    const ::Gun* gun = button.Gun();
    if (!player || !gun) return;
    const GunType chosen = gun->GunType;
    // The selection comes before the refreshes, since both read the player's current gun. LoadGuns
    // may also give this very button another gun, which is why the type was copied first.
    player->SelectGun(chosen);
    Registry::SetSelectedGun(chosen);
    Registry::Save();
    UpdateBullets();
    LoadGuns();
}

}  // namespace Brisklet
