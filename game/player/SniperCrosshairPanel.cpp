/*
 * Draws the sniper's scope from the state of the current gun. The bullet icons are read afresh
 * from the player's gun on every update, so callers pass no count. A shot plays one tween sequence
 * over the crosshair, border and mask, and setting a crosshair also rescales the whole panel to
 * suit the canvas shape.
 */
#include "game/player/SniperCrosshairPanel.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"

namespace Brisklet {
namespace {

constexpr float KickDuration = 0.05f;

// Null for an unset image as well as for one without a RectTransform, so callers test only the
// result.
Engine::RectTransform* RectOf(const Engine::Handle<Engine::Image>& image) {
    return image ? image->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
}

// The element's size from its value at the start to `end`.
Engine::TweenHandle TweenSize(Engine::Tweens& tweens, Engine::RectTransform& rect,
                              Engine::Vec2 end) {
    // The tween runs on after this call returns, so its callbacks hold a handle and test it each
    // time instead of keeping the reference.
    Engine::Handle<Engine::RectTransform> target(&rect);
    return tweens
        .To<Engine::Vec2>([target] { return target ? target->SizeDelta : Engine::Vec2(0); },
                          [target](Engine::Vec2 size) {
                              if (target) target->SizeDelta = size;
                          },
                          end, KickDuration)
        .SetTarget(Engine::Handle<Engine::Object>(&rect.GetObject()));
}

}  // namespace

void SniperCrosshairPanel::Describe(Engine::ComponentType<SniperCrosshairPanel>& type) {
    CrosshairPanel::Describe(type);
    type.Field("MaskImage", &SniperCrosshairPanel::MaskImage)
        .Field("BorderImage", &SniperCrosshairPanel::BorderImage)
        .Field("Bullets", &SniperCrosshairPanel::Bullets);
}

void SniperCrosshairPanel::UpdateBullets() {
    GameManager* game = GameManager::Instance();
    const PlayerController* player = game ? game->Player.Get() : nullptr;
    const Gun* gun = player ? player->CurrentGun() : nullptr;
    if (!gun || gun->GunType != GunType::Sniper) return;
    // With five icons and three rounds, icons 0 to 2 show and 3 and 4 hide. Rounds beyond the last
    // icon have nothing to show them. The index is made signed so that it compares properly with
    // the count.
    for (std::size_t i = 0; i < Bullets.size(); ++i)
        if (Bullets[i])
            Bullets[i]->GetObject().SetActive(static_cast<int64_t>(i) < gun->MagazineBulletCount);
}

void SniperCrosshairPanel::PlayShootAnimation() {
    _crosshairTween.Kill();
    Engine::RectTransform* crosshair = RectOf(CrosshairImage);
    if (!crosshair) return;
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    const Engine::Vec2 s = crosshair->SizeDelta;
    _crosshairTween = tweens.CreateSequence();
    _crosshairTween.Join(TweenSize(tweens, *crosshair, 1.3f * s))
        .Join(tweens.LocalRotate(Engine::Handle<Engine::Object>(&crosshair->GetObject()),
                                 Engine::Vec3(0, 0, 10), KickDuration));
    // The scope images grow by a share of the crosshair's size, not of their own: with a crosshair
    // of 100 x 100, it goes to 130 x 130 and the border and mask each gain 30 x 30.
    for (Engine::RectTransform* scope : {RectOf(BorderImage), RectOf(MaskImage)})
        if (scope) _crosshairTween.Join(TweenSize(tweens, *scope, scope->SizeDelta + 0.3f * s));
    // The second loop plays the first backwards: 0.05 s out and 0.05 s back, 0.1 s in all.
    _crosshairTween.SetLoops(2, Engine::LoopType::BackAndForth);
}

void SniperCrosshairPanel::SetCrosshairInternal(const std::string& sprite,
                                                std::optional<Engine::Color> color,
                                                std::optional<Engine::Vec2> size) {
    CrosshairPanel::SetCrosshairInternal(sprite, color, size);
    const auto* canvas = GetObject().GetComponentInParent<Engine::Canvas>(true);
    if (canvas) {
        const Engine::Vec2 extent = canvas->Rect().Size;
        // This is height over width, so a taller canvas gives a smaller panel. A ratio of 2.05
        // gives t = 0.5 and a scale of 0.9; the scale stays 1 up to 1.77 and stops at 0.8 from
        // 2.33. A canvas of no width counts as 0 and keeps scale 1.
        const float aspect = extent.x > 0 ? extent.y / extent.x : 0;
        const float t = Engine::InverseLerp(1.77f, 2.33f, aspect);
        GetTransform().SetLocalScale(Engine::Vec3(1 - std::min(0.2f, std::max(0.0f, 0.2f * t))));
    }
    Engine::RectTransform* crosshair = RectOf(CrosshairImage);
    // A size shorter than about 1e-5 counts as none, so it can't collapse the picture.
    if (size && crosshair && glm::dot(*size, *size) >= 1e-10f) crosshair->SizeDelta = *size;
}

}  // namespace Brisklet
