// Tweens of a camera's field of view, an image's fill and a text's font size,
// and placing one UI element on another that lives under a different parent.

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Extensions.h"
#include "game/core/PropertyTweens.h"
#include "game/core/RectSpaceExtensions.h"

namespace {

constexpr float Frame = 1.0f / 60;

class PropertyTweensTest : public ::testing::Test {
protected:
    // Adds half a frame before the cast truncates, so the quotient is rounded to the nearest whole
    // frame: 0.15 s gives 9 steps and 0.3 s gives 18, even when the float division lands just
    // below the integer.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) app.Step(Frame);
    }

    Engine::App app;
    // Must stay declared after app, because members are initialised in declaration order and this
    // reference comes from the app's scene.
    Engine::Object& object = app.GetScene().CreateObject("Target");
};

TEST_F(PropertyTweensTest, EachRunsFromTheCurrentValueToTheEnd) {
    auto& camera = object.AddComponent<Engine::VirtualCamera>();
    auto& image = object.AddComponent<Engine::Image>();
    auto& text = object.AddComponent<Engine::Text>();
    camera.FieldOfView = 45;
    image.FillAmount = 0;
    text.FontSize = 40;
    // Linear easing makes the halfway values simple to predict. After 9 of 18 frames the view has
    // gone from 45 to 35, the fill from 0 to 0.2 and the font from 40 to 50. One frame moves the
    // view and the font by about 1.1 and the fill by about 0.022, so the tolerances forgive one
    // frame of difference.
    Plumtide::VirtualCameraExtensions::TweenFieldOfView(camera, 25, 0.3f)
        .SetEase(Engine::Ease::Linear);
    Plumtide::FilledImageExtensions::TweenFillAmount(image, 0.4f, 0.3f)
        .SetEase(Engine::Ease::Linear);
    Brisklet::Extensions::TweenFontSize(text, 60, 0.3f).SetEase(Engine::Ease::Linear);

    StepSeconds(0.15f);
    EXPECT_NEAR(camera.FieldOfView, 35, 1.5f);
    EXPECT_NEAR(image.FillAmount, 0.2f, 0.03f);
    EXPECT_NEAR(text.FontSize, 50, 1.5f);
    // Brings the total to 0.45 s, past the 0.3 s duration, so an overshoot or an inexact last
    // value would show here.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 25);
    EXPECT_FLOAT_EQ(image.FillAmount, 0.4f);
    EXPECT_FLOAT_EQ(text.FontSize, 60);
}

TEST_F(PropertyTweensTest, ATweenEndsQuietlyWhenItsTargetGoes) {
    auto& text = object.AddComponent<Engine::Text>();
    bool completed = false;
    Brisklet::Extensions::TweenFontSize(text, 60, 0.3f).OnComplete([&] { completed = true; });
    app.Step(Frame);
    app.GetScene().DestroyImmediate(object);
    // These 30 frames are more than the rest of the tween needed, so a false flag means the
    // completion was dropped and not merely pending.
    StepSeconds(0.5f);
    EXPECT_FALSE(completed);
}

TEST(RectSpaceTest, TheResultAnchorsTheTargetOnTheSource) {
    Engine::App app;
    Engine::Input::Of(app).SetScreenSize({1080, 1920});
    Engine::Ui::Of(app);
    Engine::Scene& scene = app.GetScene();
    Engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // Both anchors of a rect get the same point and the size is fixed, so the rects differ only in
    // parent, anchor, pivot and position.
    const auto addRect = [&](Engine::Object* parent, Engine::Vec2 anchor, Engine::Vec2 pivot,
                             Engine::Vec2 position) -> Engine::RectTransform& {
        auto& rect = scene.CreateObject("Rect", parent).AddComponent<Engine::RectTransform>();
        rect.AnchorMin = rect.AnchorMax = anchor;
        rect.Pivot = pivot;
        rect.AnchoredPosition = position;
        rect.SizeDelta = {200, 80};
        return rect;
    };
    Engine::RectTransform& panel = addRect(&canvas, {1, 1}, {1, 1}, {-50, -100});
    Engine::RectTransform& reward =
        addRect(&panel.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20});
    Engine::RectTransform& hud = addRect(&canvas, {0, 0}, {0, 0}, {40, 60});
    Engine::RectTransform& coin = addRect(&hud.GetObject(), {0, 1}, {0.5f, 0.5f}, {10, 10});

    // The source and the target have different parents and anchors, so copying the anchored
    // position across would not do. The converted value goes straight into AnchoredPosition, and
    // the world positions then have to agree in x and y.
    coin.AnchoredPosition = Plumtide::RectSpaceExtensions::SwitchToRectSpace(reward, coin);
    const Engine::Vec3 source = reward.WorldPosition();
    const Engine::Vec3 placed = coin.WorldPosition();
    EXPECT_NEAR(placed.x, source.x, 1e-3);
    EXPECT_NEAR(placed.y, source.y, 1e-3);
}

}  // namespace
