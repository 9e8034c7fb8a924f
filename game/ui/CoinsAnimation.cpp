/*
 * Builds one tween sequence that moves a group of coin images out from the centre and on to a
 * target, then hides the group. The coins and their home positions are gathered once at creation,
 * and PlayAnimation reuses them for each flight. With the default durations the coins spread from
 * 0 to 0.5 s, fly from 0.5 to 1.0 s, and at 1.0 s return home as the object is switched off.
 */
#include "game/ui/CoinsAnimation.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/RectSpaceExtensions.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

// Walks the tree depth first, the starting object included, and takes those objects that have both
// an Image and a RectTransform.
void CollectCoins(Engine::Object& object, std::vector<Engine::Handle<Engine::RectTransform>>& out) {
    if (object.GetComponent<Engine::Image>())
        if (auto* rect = object.GetComponent<Engine::RectTransform>()) out.emplace_back(rect);
    for (Engine::Object* child : object.Children()) CollectCoins(*child, out);
}

}  // namespace

void CoinsAnimation::Describe(Engine::ComponentType<CoinsAnimation>& type) {
    type.Field("TargetPoint", &CoinsAnimation::TargetPoint)
        .Field("SpreadDuration", &CoinsAnimation::SpreadDuration)
        .Field("GoTargetDuration", &CoinsAnimation::GoTargetDuration)
        .Field("FinishDelay", &CoinsAnimation::FinishDelay);
}

void CoinsAnimation::OnCreate() {
    std::vector<Engine::Handle<Engine::RectTransform>> rects;
    CollectCoins(GetObject(), rects);
    // Home has to be read before the first flight, since flights move the same rects.
    for (const auto& rect : rects) _coins.push_back({rect, rect->AnchoredPosition});
}

Engine::TweenSequence CoinsAnimation::PlayAnimation() {
    // A flight still going is cut short: its coins go home, its follow-up is dropped.
    m_Flight.Kill();
    const float spread = SpreadDuration;
    const float go = GoTargetDuration;
    GetObject().SetActive(true);
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    m_Flight = tweens.CreateSequence();
    m_Flight.SetTarget(&GetObject());
    const Engine::RectTransform* target = TargetPoint.Get();
    if (!target)
        if (GuiManager* gui = GuiManager::Instance(); gui && gui->CoinPanel)
            target = gui->CoinPanel->GetObject().GetComponent<Engine::RectTransform>();
    for (const Coin& coin : _coins) {
        Engine::RectTransform* rect = coin.Rect.Get();
        if (!rect) continue;
        // The rect itself is passed to the conversion below, so it is put home first; otherwise
        // the place where a cut flight left it could affect the target.
        rect->AnchoredPosition = coin.Home;
        const Engine::Vec2 to =
            target ? Plumtide::RectSpaceExtensions::SwitchToRectSpace(*target, *rect) : coin.Home;
        // The spread starts from anchored zero, set here so the coin is already there before the
        // first tween step.
        rect->AnchoredPosition = Engine::Vec2(0);
        const auto get = [rect] { return rect->AnchoredPosition; };
        const auto set = [rect](Engine::Vec2 value) { rect->AnchoredPosition = value; };
        m_Flight.Insert(
            0, tweens.To<Engine::Vec2>(get, set, coin.Home, spread).SetTarget(&rect->GetObject()));
        m_Flight.Insert(spread,
                        tweens.To<Engine::Vec2>(get, set, to, go).SetTarget(&rect->GetObject()));
        const Engine::Vec2 home = coin.Home;
        // The callback holds a handle, not the raw pointer, so a coin destroyed during the flight
        // is skipped.
        m_Flight.InsertCallback(spread + go, [handle = coin.Rect, home] {
            if (handle) handle->AnchoredPosition = home;
        });
    }
    m_Flight.InsertCallback(spread + go, [this] {
        GetApp().GetTrace().Write("CoinFlightLanded", {{"coins", _coins.size()}});
        GetObject().SetActive(false);
    });
    return m_Flight;
}

}  // namespace Brisklet
