#pragma once
// A horizontally paging viewport: the pager's element shows part of Content, a
// child of the pager's object wider than it whose active children are the
// pages, in order.
//
// A drag (see PointerEvents.h for when one starts) moves the content with the
// pointer. On release the content glides over SnapDuration seconds of real time
// (easing out; 0 jumps) to centre the page nearest the viewport's centre, and
// PageChanged fires with the new index when the page differs.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;
class RectTransform;

class Pager final : public Component {
public:
    Handle<RectTransform> Content;
    float SnapDuration = 0.2f;
    Event<int> PageChanged;

    static void Describe(ComponentType<Pager>& type);

    int Page() const { return m_Page; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    // Moves to a page, clamped to the pages there are.
    void GoToPage(int page, bool animate = true);
    bool IsSnapping() const { return m_Snap.has_value(); }

private:
    friend class PointerDispatch;

    struct Snap {
        float From = 0;
        float To = 0;
        float Elapsed = 0;
    };

    void BeginDrag() { m_Snap.reset(); }
    void DragBy(Vec2 fromScreen, Vec2 toScreen);
    void EndDrag();
    void OnFrame() override;

    std::vector<const RectTransform*> Pages() const;
    // Per page, how far the content must move along x to centre that page.
    std::vector<float> ShiftsToPages() const;
    void SnapTo(int page, float shift, bool animate);

    int m_Page = 0;
    std::optional<Snap> m_Snap;
};

}  // namespace Engine
