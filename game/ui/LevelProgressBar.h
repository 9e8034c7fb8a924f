#pragma once
// The level-progress bar of the play HUD: the block of ten levels around the
// current one, its start and end caps and nine pins marked with what each
// level brings (a chest, a bonus level, a new zombie kind, a new gun), and a
// fill up to the current level. Passed pins get a filled background; a zombie
// or gun not reached yet is grey. Its object carries a RectTransform and a
// CanvasGroup, which the play HUD's reveal slides and fades.
//
// Trace: "ProgressBarShown" (window: the eleven node kinds) on every load.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/levels/SubLevelProgressData.h"
#include "game/ui/PinSlot.h"

namespace Engine {
template <class T>
class ComponentType;
template <class R>
class RecordType;
}  // namespace Engine

namespace Brisklet {

// The icon of one node kind.
struct LevelProgressSprite {
    LevelProgressType Type = LevelProgressType::None;
    std::string Sprite;

    static void Describe(Engine::RecordType<LevelProgressSprite>& type);
};

class LevelProgressBar : public Engine::Component {
public:
    // The fill shown at each node of the window.
    static constexpr std::array<float, 12> FillAmounts{
        0, 0.1f, 0.181f, 0.263f, 0.345f, 0.432f, 0.515f, 0.601f, 0.684f, 0.77f, 0.853f, 1.0f};
    static inline const Engine::Color Grey{0.25f, 0.25f, 0.25f, 1};

    Engine::Handle<Engine::Image> FillBar;
    std::vector<Engine::Handle<PinSlot>> Pins;
    Engine::Handle<Engine::Mask> StartMask;
    Engine::Handle<Engine::Image> StartImage;
    Engine::Handle<Engine::Mask> EndMask;
    Engine::Handle<Engine::Image> EndImage;
    std::string BlankPinSprite;
    std::string ZombieFillPinSprite;
    std::string GunFillPinSprite;
    std::string GiftBoxFillPinSprite;
    std::string CarFillPinSprite;
    std::vector<LevelProgressSprite> TypeSprites;

    static void Describe(Engine::ComponentType<LevelProgressBar>& type);

    void Load(const SubLevelProgressData& data);
    // Sets the fill to the node before the current one and returns the tween
    // that fills it up to the current node over 0.3 s.
    Engine::TweenHandle DoFillAnimation();
    // Hides the caps, their masks' graphics and every pin.
    void Clear();

    // The icon of a kind; empty when none is authored.
    std::string SpriteOf(LevelProgressType type) const;
    // The pin background of a kind, passed or not; empty for a kind without one.
    std::string PinSpriteOf(LevelProgressType type, bool passed) const;
    // Grey for a zombie or gun not reached yet and not on a cap, else white.
    static Engine::Color ColorOf(LevelProgressType type, bool passed, bool onCap);

private:
    void LoadCap(LevelProgressType type, const Engine::Handle<Engine::Mask>& mask,
                 const Engine::Handle<Engine::Image>& image);

    SubLevelProgressData m_Data;
};

}  // namespace Brisklet
