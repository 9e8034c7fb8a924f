/*
 * Shows health as a fraction on two bars: one takes the new value at once, the other is tweened to
 * it over 0.4 s. Load links a level and draws immediately, UpdateHealth redraws on request, and
 * after Clear it does nothing.
 */
#include "game/modes/CarHealthbar.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/modes/CarLevel.h"

namespace Brisklet {

void CarHealthbar::Describe(Engine::ComponentType<CarHealthbar>& type) {
    type.Field("ActualBar", &CarHealthbar::ActualBar).Field("DelayedBar", &CarHealthbar::DelayedBar);
}

void CarHealthbar::Load(CarLevel& carLevel) {
    _carLevel = Engine::Handle<CarLevel>(carLevel);
    UpdateHealth();
}

void CarHealthbar::Clear() { _carLevel = {}; }

void CarHealthbar::UpdateHealth() {
    const CarLevel* level = _carLevel.Get();
    if (!level || level->MaxHealth <= 0) return;
    // 50 of 200 gives 0.25. The ratio can pass 1, as a continue raises health to three times
    // MaxHealth.
    const float fill = static_cast<float>(level->CurrentHealth()) / static_cast<float>(level->MaxHealth);
    if (fill != 1 && !GetObject().ActiveSelf()) GetObject().SetActive(true);
    if (Engine::Image* actual = ActualBar.Get()) actual->FillAmount = fill;
    // The new tween starts from wherever the band stands now; without the kill, two quick hits
    // would leave two tweens writing the same bar.
    _delayedTween.Kill();
    const Engine::Handle<Engine::Image> delayed = DelayedBar;
    if (!delayed) return;
    _delayedTween = Engine::Tweens::Of(GetApp())
                        .To<float>([delayed] { return delayed ? delayed->FillAmount : 0.0f; },
                                   [delayed](float value) {
                                       if (delayed) delayed->FillAmount = value;
                                   },
                                   fill, DelaySeconds)
                        .SetTarget(Engine::Handle<Engine::Object>(GetObject()));
}

void CarHealthbar::OnDestroy() { _delayedTween.Kill(); }

}  // namespace Brisklet
