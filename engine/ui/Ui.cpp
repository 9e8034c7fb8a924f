/*
 * Keeps the list of enabled canvases and derives the rest from it on each call. Both the input
 * pass and the draw list lay out the grids before they walk the elements; Raycast does not, so it
 * sees rects as last laid out.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementWalk.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Raycast.h"

namespace Engine {

Ui& Ui::Of(App& app) {
    if (Ui* ui = app.FindModule<Ui>()) return *ui;
    const Input& input = Input::Of(app);
    return app.Install(std::make_unique<Ui>(input));
}

Vec2 Ui::ScreenSize() const {
    return m_Input.ScreenSize();
}

UiRect Ui::SafeArea() const {
    const Vec2 screen = ScreenSize();
    const ScreenInsets insets = m_Input.SafeInsets();
    const Vec2 low = glm::clamp(Vec2(insets.Left, insets.Bottom), Vec2(0), screen);
    // Using low as the lower bound stops the size going negative: on a screen 100 wide, insets of
    // 70 left and 50 right give low 70, high 70, width 0.
    const Vec2 high = glm::clamp(screen - Vec2(insets.Right, insets.Top), low, screen);
    return {low, high - low};
}

std::vector<Canvas*> Ui::Canvases() const {
    std::vector<Canvas*> canvases;
    for (const Handle<Canvas>& canvas : m_Canvases)
        if (canvas) canvases.push_back(canvas.Get());
    // The sort must be stable, since the list's enabling order settles ties.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* c) { return c->SortOrder; });
    return canvases;
}

void Ui::RebuildLayout() {
    for (Canvas* canvas : Canvases()) Engine::RebuildLayout(canvas->GetObject());
}

Object* Ui::Raycast(Vec2 screen) const {
    return TopmostHit(ElementsInDrawOrder(Canvases()), screen);
}

std::vector<DrawItem> Ui::BuildDrawList() {
    RebuildLayout();
    return Engine::BuildDrawList(ElementsInDrawOrder(Canvases()));
}

void Ui::OnInput(App& app) {
    RebuildLayout();
    m_Pointer.Update(*this, Input::Of(app));
}

void Ui::AddCanvas(Canvas& canvas) {
    m_Canvases.emplace_back(canvas);
}

void Ui::RemoveCanvas(Canvas& canvas) {
    // Handles that no longer resolve are dropped in the same sweep.
    std::erase_if(m_Canvases, [&](const Handle<Canvas>& c) { return !c || c.Get() == &canvas; });
}

}  // namespace Engine
