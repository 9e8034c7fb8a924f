/*
 * Turns a window of level kinds into icons and pin backgrounds, and animates the fill up to the
 * current level. Load resets the bar through Clear, keeps a copy of the window, then gives the
 * first and last nodes to the caps and the nodes between them to the pins. SpriteOf, PinSpriteOf
 * and ColorOf decide the look of a node from its kind and whether it is passed. DoFillAnimation
 * reads the copy kept by Load, so Load has to come first for the fill to match the pins.
 */
#include "game/ui/LevelProgressBar.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/core/Extensions.h"
#include "game/core/PropertyTweens.h"
#include "game/levels/LevelProgressTypeNames.h"

namespace Brisklet {
namespace {

// Both range checks rely on the declaration order of LevelProgressType: the kinds of a group must
// stay contiguous, with the named ones as first and last. A kind added outside those bounds would
// get neither the dimming nor the filled pin of its group.
bool IsZombie(LevelProgressType type) {
    return type >= LevelProgressType::ZombieBaseball && type <= LevelProgressType::ZombieBoss;
}

bool IsGun(LevelProgressType type) {
    return type >= LevelProgressType::GunSniper && type <= LevelProgressType::GunShotgun;
}

}  // namespace

void PinSlot::Describe(Engine::ComponentType<PinSlot>& type) {
    type.Field("Pin", &PinSlot::Pin).Field("Icon", &PinSlot::Icon);
}

void LevelProgressSprite::Describe(Engine::RecordType<LevelProgressSprite>& type) {
    type.EnumField("Type", &LevelProgressSprite::Type, LevelProgressTypeNames())
        .Field("Sprite", &LevelProgressSprite::Sprite);
}

void LevelProgressBar::Describe(Engine::ComponentType<LevelProgressBar>& type) {
    type.Field("FillBar", &LevelProgressBar::FillBar)
        .Field("Pins", &LevelProgressBar::Pins)
        .Field("StartMask", &LevelProgressBar::StartMask)
        .Field("StartImage", &LevelProgressBar::StartImage)
        .Field("EndMask", &LevelProgressBar::EndMask)
        .Field("EndImage", &LevelProgressBar::EndImage)
        .Field("BlankPinSprite", &LevelProgressBar::BlankPinSprite)
        .Field("ZombieFillPinSprite", &LevelProgressBar::ZombieFillPinSprite)
        .Field("GunFillPinSprite", &LevelProgressBar::GunFillPinSprite)
        .Field("GiftBoxFillPinSprite", &LevelProgressBar::GiftBoxFillPinSprite)
        .Field("CarFillPinSprite", &LevelProgressBar::CarFillPinSprite)
        .Field("TypeSprites", &LevelProgressBar::TypeSprites);
}

std::string LevelProgressBar::SpriteOf(LevelProgressType type) const {
    // The first entry of a kind wins, so a later duplicate in TypeSprites has no effect.
    const auto found = std::ranges::find(TypeSprites, type, &LevelProgressSprite::Type);
    return found != TypeSprites.end() ? found->Sprite : std::string();
}

std::string LevelProgressBar::PinSpriteOf(LevelProgressType type, bool passed) const {
    // This test comes first, so a pin not yet passed gets the blank background whatever its kind.
    if (!passed) return BlankPinSprite;
    if (type == LevelProgressType::GiftBox) return GiftBoxFillPinSprite;
    if (type == LevelProgressType::CarLevel) return CarFillPinSprite;
    if (IsZombie(type)) return ZombieFillPinSprite;
    if (IsGun(type)) return GunFillPinSprite;
    return {};
}

Engine::Color LevelProgressBar::ColorOf(LevelProgressType type, bool passed, bool onCap) {
    // Only zombies and guns are ever dimmed; a chest or car level keeps its full colour even
    // before it is reached.
    const bool dimmed = (IsZombie(type) || IsGun(type)) && !passed && !onCap;
    return dimmed ? Grey : Engine::Color(1);
}

void LevelProgressBar::Clear() {
    Extensions::ShowObject(StartImage, false);
    Extensions::ShowObject(EndImage, false);
    if (StartMask) StartMask->ShowMaskGraphic = false;
    if (EndMask) EndMask->ShowMaskGraphic = false;
    for (const auto& pin : Pins) Extensions::ShowObject(pin, false);
}

void LevelProgressBar::LoadCap(LevelProgressType type, const Engine::Handle<Engine::Mask>& mask,
                               const Engine::Handle<Engine::Image>& image) {
    // An empty node leaves the cap hidden, as Clear left it at the start of Load.
    if (type == LevelProgressType::None || !image) return;
    Extensions::ShowObject(image, true);
    image->Sprite = SpriteOf(type);
    image->Tint = ColorOf(type, false, true);
    // The mask's own graphic is drawn behind chest and car icons only; for the other kinds it is
    // switched off again, since a cap can change kind from one load to the next.
    if (mask)
        mask->ShowMaskGraphic =
            type == LevelProgressType::GiftBox || type == LevelProgressType::CarLevel;
}

void LevelProgressBar::Load(const SubLevelProgressData& data) {
    // Has to come first: the code below skips nodes of kind None, so their pins would otherwise
    // still show the previous window.
    Clear();
    m_Data = data;
    LoadCap(data.Levels.front(), StartMask, StartImage);
    LoadCap(data.Levels.back(), EndMask, EndImage);
    // Node 0 belongs to the start cap, so pin i shows node i + 1. The loop stops at nine pins or
    // at the end of Pins, whichever comes first, so a layout with fewer pins still loads.
    for (std::size_t i = 0; i < 9 && i < Pins.size(); ++i) {
        const LevelProgressType type = data.Levels[i + 1];
        PinSlot* pin = Pins[i].Get();
        if (type == LevelProgressType::None || !pin) continue;
        // The current node itself does not count as passed. With CurrentIndex 4, pins 0 to 2
        // (nodes 1 to 3) are passed, while pin 3 (node 4) is still blank.
        const bool passed = static_cast<int32_t>(i) + 1 < data.CurrentIndex;
        pin->GetObject().SetActive(true);
        if (pin->Icon) {
            pin->Icon->Sprite = SpriteOf(type);
            pin->Icon->Tint = ColorOf(type, passed, false);
        }
        if (pin->Pin) pin->Pin->Sprite = PinSpriteOf(type, passed);
    }
    nlohmann::ordered_json window = nlohmann::ordered_json::array();
    for (LevelProgressType type : data.Levels) window.push_back(LevelProgressTypeName(type));
    GetApp().GetTrace().Write("ProgressBarShown",
                              {{"window", window}, {"current", data.CurrentIndex}});
}

Engine::TweenHandle LevelProgressBar::DoFillAnimation() {
    Engine::Image* fill = FillBar.Get();
    if (!fill) return {};
    // The clamp keeps the index within FillAmounts, from 0 to 11. For index 4 the fill jumps to
    // 0.263 and then grows to 0.345; for index 0 both start and end are 0, as there is no earlier
    // node to start from.
    const auto current = static_cast<std::size_t>(
        std::clamp<int32_t>(m_Data.CurrentIndex, 0, static_cast<int32_t>(FillAmounts.size()) - 1));
    fill->FillAmount = FillAmounts[current == 0 ? 0 : current - 1];
    return Plumtide::FilledImageExtensions::TweenFillAmount(*fill, FillAmounts[current], 0.3f);
}

}  // namespace Brisklet
