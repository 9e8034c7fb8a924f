/*
 * Moves Content along x so that a page's centre meets the viewport's centre. GoToPage and EndDrag
 * both measure the shifts of the pages, pick one and hand it to SnapTo, which jumps or starts a
 * glide that OnFrame advances. A drag runs BeginDrag, DragBy, EndDrag; BeginDrag drops the glide
 * so that the two do not both write the position.
 */
#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace Engine {

void Pager::Describe(ComponentType<Pager>& type) {
    type.Field("Content", &Pager::Content).Field("SnapDuration", &Pager::SnapDuration);
}

void Pager::GoToPage(int page, bool animate) {
    const std::vector<float> shifts = ShiftsToPages();
    // Empty means no viewport, content or pages; returning here also ensures that SnapTo finds a
    // Content to dereference.
    if (shifts.empty()) return;
    const int clamped = std::clamp(page, 0, static_cast<int>(shifts.size()) - 1);
    SnapTo(clamped, shifts[static_cast<std::size_t>(clamped)], animate);
}

void Pager::DragBy(Vec2 fromScreen, Vec2 toScreen) {
    const RectTransform* viewport = GetObject().GetComponent<RectTransform>();
    RectTransform* content = Content.Get();
    if (!viewport || !content) return;
    const std::optional<Vec2> from = ScreenToLocalPoint(*viewport, fromScreen);
    const std::optional<Vec2> to = ScreenToLocalPoint(*viewport, toScreen);
    // The difference is taken in viewport units: on a screen-space canvas at scale 2, dragging 20
    // pixels moves the content of an unscaled viewport by 10.
    if (from && to) content->AnchoredPosition.x += to->x - from->x;
}

void Pager::EndDrag() {
    const std::vector<float> shifts = ShiftsToPages();
    if (shifts.empty()) return;
    // On a tie the earlier page wins, since min_element returns the first smallest.
    const auto nearest = std::ranges::min_element(shifts, {}, [](float s) { return std::abs(s); });
    SnapTo(static_cast<int>(nearest - shifts.begin()), *nearest, true);
}

void Pager::OnFrame() {
    RectTransform* content = Content.Get();
    if (!m_Snap || !content) return;
    m_Snap->Elapsed += GetApp().GetTime().UnscaledDeltaTime();
    const float t = std::min(1.0f, m_Snap->Elapsed / SnapDuration);
    // Quadratic ease-out: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the distance is
    // covered.
    const float eased = 1 - (1 - t) * (1 - t);
    content->AnchoredPosition.x = glm::mix(m_Snap->From, m_Snap->To, eased);
    if (t >= 1) m_Snap.reset();
}

std::vector<const RectTransform*> Pager::Pages() const {
    std::vector<const RectTransform*> pages;
    if (const RectTransform* content = Content.Get())
        for (const Object* child : content->GetObject().Children())
            if (child->ActiveSelf())
                if (const RectTransform* page = child->GetComponent<RectTransform>())
                    pages.push_back(page);
    return pages;
}

std::vector<float> Pager::ShiftsToPages() const {
    const RectTransform* viewport = GetObject().GetComponent<RectTransform>();
    const RectTransform* content = Content.Get();
    if (!viewport || !content) return {};
    // In the viewport's coordinates, which are the content's parent's.
    const UiRect view = viewport->Rect();
    const UiRect contentRect = content->RectIn(view);
    const Mat4 contentToView = content->LocalMatrixIn(view);
    std::vector<float> shifts;
    for (const RectTransform* page : Pages()) {
        const Vec2 centre = page->RectIn(contentRect).Center();
        const Vec4 inView = contentToView * page->LocalMatrixIn(contentRect) * Vec4(centre, 0, 1);
        // A page centred at 300 with the view's centre at 0 gives a shift of -300.
        shifts.push_back(view.Center().x - inView.x);
    }
    return shifts;
}

void Pager::SnapTo(int page, float shift, bool animate) {
    RectTransform& content = *Content.Get();
    // The shift counts from the present position, so a snap begun in mid-glide still ends on the
    // page.
    const float target = content.AnchoredPosition.x + shift;
    if (animate && SnapDuration > 0) {
        m_Snap = Snap{content.AnchoredPosition.x, target, 0};
    } else {
        m_Snap.reset();
        content.AnchoredPosition.x = target;
    }
    if (page == m_Page) return;
    m_Page = page;
    // Raised when the glide starts, not when it ends, and after m_Page is set, so a handler
    // reading Page() gets the new index.
    PageChanged.Raise(page);
}

}  // namespace Engine
