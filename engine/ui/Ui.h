#pragma once
// The user interface: the canvases, the screen they cover, the pointer's
// dispatch to elements, hit testing and the draw list.
//
// Each input pass, after Input has read the frame's pointer, the UI lays out the
// grids of every canvas and then dispatches the pointer (PointerDispatch.h), so
// button handlers run and IsElementSelected is settled before the game's frame
// hooks read the pointer.

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Canvas;
class Input;
class Object;

class Ui final : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Ui; }
    // Finds the App's UI, installing it (after Input) on first use.
    static Ui& Of(App& app);

    explicit Ui(const Input& input) : m_Input(input) {}

    // The screen in pixels, as Input has it from the front end.
    Vec2 ScreenSize() const;
    // The part of the screen clear of its insets, in pixels from the bottom-left.
    UiRect SafeArea() const;

    // Enabled canvases on active objects, in draw order.
    std::vector<Canvas*> Canvases() const;
    // Lays out the grids of every canvas now.
    void RebuildLayout();
    // The topmost element under a screen point that takes raycasts (Raycast.h).
    Object* Raycast(Vec2 screen) const;
    // What to draw this frame; lays out first so this frame's changes show.
    std::vector<DrawItem> BuildDrawList();

    // True while a press that landed on a UI element is held, and in the frame of
    // its release; the game leaves such presses alone.
    bool IsElementSelected() const { return m_Pointer.HoldsPointer(); }

    void OnInput(App& app) override;

private:
    friend class Canvas;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    const Input& m_Input;
    std::vector<Handle<Canvas>> m_Canvases;  // in the order they were enabled
    PointerDispatch m_Pointer;
};

}  // namespace Engine
