/*
 * Plays the reveal of the level-progress bar as one tween sequence. ShowProgressBar first hides
 * the bar and kills the running reveal, then resets position and alpha, loads the progress and
 * builds the new sequence. The sequence is kept in _levelProgressTween, through which
 * HideProgressBar can stop it at any point.
 */
#include "game/ui/PlayPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/levels/Level.h"

namespace Brisklet {

using Plumtide::CanvasGroupExtensions;
using Plumtide::RectTransformExtensions;

void PlayPanel::Describe(Engine::ComponentType<PlayPanel>& type) {
    type.Field("LevelProgressBar", &PlayPanel::LevelProgressBar);
}

void PlayPanel::HideProgressBar() {
    _levelProgressTween.Kill();
    if (LevelProgressBar) LevelProgressBar->GetObject().SetActive(false);
}

void PlayPanel::UpdatePanel() {
    HideProgressBar();
}

void PlayPanel::ShowProgressBar(const Level& level) {
    HideProgressBar();
    Brisklet::LevelProgressBar* bar = LevelProgressBar.Get();
    // The bar is already hidden here, so on a bonus level it simply stays away.
    if (!bar || level.IsBonusLevel()) return;
    Engine::Object& object = bar->GetObject();
    auto* rect = object.GetComponent<Engine::RectTransform>();
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (!rect || !group) return;

    // An earlier reveal ends at y -150, and a killed one may stop anywhere, so both start values
    // are set anew.
    rect->AnchoredPosition = {0, -200};
    group->Alpha = 0;
    if (const GameManager* game = GameManager::Instance())
        bar->Load(game->GetSubLevelProgress(Registry::CurrentLevelNo()));

    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    const Engine::Handle<Engine::Object> target(object);
    Engine::TweenSequence reveal = tweens.CreateSequence();
    // Appended steps follow one another and a joined one runs beside the step before it: 1 s in,
    // 0.5 s hold, 0.5 s growth, 1.5 s hold, 0.5 s shrink, 1 s out, so 5 s plus the fill.
    reveal
        .InsertCallback(0,
                        [target] {
                            if (target) target->SetActive(true);
                        })
        .Append(RectTransformExtensions::TweenAnchorPosY(*rect, -320, 1))
        .Join(CanvasGroupExtensions::TweenAlpha(*group, 1, 1))
        .AppendInterval(0.5f)
        .Append(tweens.LocalScale(target, Engine::Vec3(1.2f), 0.5f));
    // An unset handle means there is nothing to fill, and the sequence goes straight on to the
    // hold.
    if (const Engine::TweenHandle fill = bar->DoFillAnimation(); fill.IsSet()) reveal.Append(fill);
    reveal.AppendInterval(1.5f)
        .Append(tweens.LocalScale(target, Engine::Vec3(1), 0.5f))
        .Append(RectTransformExtensions::TweenAnchorPosY(*rect, -150, 1))
        .Join(CanvasGroupExtensions::TweenAlpha(*group, 0, 1));
    _levelProgressTween = reveal;
}

}  // namespace Brisklet
