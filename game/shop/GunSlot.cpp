/*
 * Holds one gun and its rack model, and turns an unlock percentage into a look and a choice of
 * label. Load comes first, then UpdateProgress picks the material and CurrentCanvas but leaves the
 * labels hidden; ShowCanvas later reveals the chosen one.
 */
#include "game/shop/GunSlot.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/services/GuiLocalize.h"

namespace Brisklet {

void GunSlot::Describe(Engine::ComponentType<GunSlot>& type) {
    type.Field("Progressbar", &GunSlot::Progressbar)
        .Field("IsFake", &GunSlot::IsFake)
        .Field("ComingSoonCanvas", &GunSlot::ComingSoonCanvas)
        .Field("UnlockLevelCanvas", &GunSlot::UnlockLevelCanvas);
}

void GunSlot::OnCreate() {
    HideCanvases();
    // Only decorative slots get their label here; for the others UpdateProgress chooses it.
    if (!IsFake) return;
    if (ComingSoonCanvas)
        ComingSoonCanvas->Value =
            GuiLocalize::Text(GetApp(), "ComingSoon", GuiLocalize::CaseType::AllUpper);
    CurrentCanvas = GunSlotCanvasType::ComingSoon;
}

// The members Gun and GunOnRack hide the types of the same name inside this class, hence the
// qualified names. The model becomes a child of the slot, and GunOnRack stays empty if its root
// lacks that component.
void GunSlot::Load(::Gun& gun, const Engine::Template& rackModel) {
    IsLoaded = true;
    Gun = gun;
    Engine::Object& made = Engine::Instantiate(GetScene(), rackModel, GetObject());
    GunOnRack = made.GetComponent<Brisklet::GunOnRack>();
    if (UnlockLevelCanvas)
        UnlockLevelCanvas->Value =
            GuiLocalize::Text(GetApp(), "UnlocksAtLevel", GuiLocalize::CaseType::AllUpper,
                              std::to_string(gun.UnlockLevel));
}

void GunSlot::UpdateProgress(bool isPercentageEnabled, float percentage) {
    HideCanvases();
    Percentage = percentage;
    Brisklet::GunOnRack* model = GunOnRack.Get();
    // Exactly 1 means unlocked. UpdateGuns passes the literal 1 for that, so the exact comparison
    // holds.
    if (percentage != 1.0f) {
        if (model) model->SetMaterial(model->TransparentMaterial);
        CurrentCanvas =
            isPercentageEnabled ? GunSlotCanvasType::ProgressBar : GunSlotCanvasType::UnlockLevel;
        if (isPercentageEnabled && Progressbar) Progressbar->UpdatePercentage(percentage);
        return;
    }
    // An unlocked gun shows as the player equips it.
    if (model) {
        // The authored materials go back first, so a gun with no skin loses the transparent
        // material or an earlier skin.
        model->RestoreMaterials();
        const GameManager* game = GameManager::Instance();
        if (const std::string skin = game && Gun ? game->GunSkinMaterial(Gun->GunType) : "";
            !skin.empty())
            model->SetMaterial(skin);
    }
    CurrentCanvas = GunSlotCanvasType::None;
}

void GunSlot::ShowCanvas() {
    // CurrentCanvas holds one value, so at most one label shows, and None hides all three.
    Extensions::ShowObject(Progressbar, CurrentCanvas == GunSlotCanvasType::ProgressBar);
    Extensions::ShowObject(ComingSoonCanvas, CurrentCanvas == GunSlotCanvasType::ComingSoon);
    Extensions::ShowObject(UnlockLevelCanvas, CurrentCanvas == GunSlotCanvasType::UnlockLevel);
}

void GunSlot::HideCanvases() {
    Extensions::ShowObject(Progressbar, false);
    Extensions::ShowObject(ComingSoonCanvas, false);
    Extensions::ShowObject(UnlockLevelCanvas, false);
}

}  // namespace Brisklet
