/*
 * Gives UI tests a running app and short ways to fill its scene and drive its pointer. The
 * builders stack up: a button is an image, an image is an element, and an element is an object
 * with a RectTransform set from a Placement. The pointer helpers hand an event to the input and
 * then run one frame, so a test can check the outcome straight after the call. Members of a
 * derived fixture may use the builders in their initializers, because the base is complete by
 * then.
 */
#pragma once
// An app with input and the UI on a 1080 x 1920 screen, and builders for
// canvases and elements placed in pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace UiTest {

inline constexpr float Frame = 1.0f / 60.0f;

// Where an element sits in its parent.
struct Placement {
    // The defaults describe a 100 x 100 element centred in its parent.
    Engine::Vec2 AnchorMin{0.5f};
    Engine::Vec2 AnchorMax{0.5f};
    Engine::Vec2 Pivot{0.5f};
    Engine::Vec2 Position{0};
    Engine::Vec2 Size{100};
};

// A placement of `size` whose lower-left corner is `corner` in the parent's
// lower-left-based coordinates.
inline Placement At(Engine::Vec2 corner, Engine::Vec2 size) {
    // With both anchors and the pivot at zero, the position is simply the offset between the two
    // lower-left corners.
    return {{0, 0}, {0, 0}, {0, 0}, corner, size};
}

// Fills the parent.
inline Placement Stretched() {
    // The anchors span the whole parent and the size is added to that span, so zero means exactly
    // the parent's size.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

class UiFixture : public ::testing::Test {
protected:
    Engine::Object& AddCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        // Created without a parent, so a path to anything on the canvas starts with this name.
        Engine::Object& object = scene.CreateObject(name);
        object.AddComponent<Engine::Canvas>().SortOrder = sortOrder;
        return object;
    }

    static Engine::RectTransform& AddRect(Engine::Object& object, const Placement& placement) {
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.AnchorMin = placement.AnchorMin;
        rect.AnchorMax = placement.AnchorMax;
        rect.Pivot = placement.Pivot;
        rect.AnchoredPosition = placement.Position;
        rect.SizeDelta = placement.Size;
        return rect;
    }

    Engine::Object& AddElement(Engine::Object& parent, const std::string& name,
                               const Placement& placement) {
        Engine::Object& object = scene.CreateObject(name, &parent);
        AddRect(object, placement);
        return object;
    }

    Engine::Object& AddImage(Engine::Object& parent, const std::string& name,
                             const Placement& placement) {
        Engine::Object& object = AddElement(parent, name, placement);
        // The object's name also serves as the sprite's name.
        object.AddComponent<Engine::Image>().Sprite = name;
        return object;
    }

    // An image with a button that counts its clicks into `clicks`.
    Engine::Button& AddButton(Engine::Object& parent, const std::string& name,
                              const Placement& placement, int& clicks) {
        auto& button = AddImage(parent, name, placement).AddComponent<Engine::Button>();
        // The handler keeps a reference to the caller's counter, which must live as long as the
        // subscription. The subscription itself is kept until the fixture goes.
        m_Subscriptions.push_back(button.Clicked().Subscribe([&clicks] { ++clicks; }));
        return button;
    }

    void Step() { app.Step(Frame); }

    void Press(Engine::Vec2 at) {
        input.PointerDown(at);
        Step();
    }
    void MoveTo(Engine::Vec2 to) {
        input.PointerMove(to);
        Step();
    }
    void Release() {
        input.PointerUp();
        Step();
    }
    // Down and up fall in separate frames, so one tap advances the app by two.
    void Tap(Engine::Vec2 at) {
        Press(at);
        Release();
    }

    // Must stay the first member, since the references below are taken from it as they are
    // initialized.
    Engine::App app;
    Engine::Scene& scene = app.GetScene();
    Engine::Input& input = Engine::Input::Of(app);
    Engine::Ui& ui = Engine::Ui::Of(app);

private:
    // Declared after the app, so the subscriptions are destroyed before it.
    std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace UiTest
