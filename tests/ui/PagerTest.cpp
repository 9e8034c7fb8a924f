/*
 * Checks a pager that drags a strip of pages and snaps to one of them on release. The fixture
 * builds the strip and records each page change, and tests compare the current page, the strip's
 * offset and the recorded changes. Page n is at rest when the strip's X is -1080 * n.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/Mask.h"
#include "engine/ui/Pager.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

constexpr float PageWidth = 1080;

// Three full-width pages side by side in a content strip, seen through a
// viewport as wide as the screen.
class PagerTest : public UiFixture {
protected:
    PagerTest() {
        viewport.AddComponent<Mask>();
        // Set here rather than at the declaration because content is created after pager, as a
        // child of the same viewport.
        pager.Content = content.GetComponent<RectTransform>();
        for (int i = 0; i < 3; ++i)
            AddImage(content, "Page" + std::to_string(i),
                     At({static_cast<float>(i) * PageWidth, 0}, {PageWidth, 800}));
        m_Subscription = pager.PageChanged.Subscribe([this](int page) { changes.push_back(page); });
    }

    float ContentX() const { return content.GetComponent<RectTransform>()->AnchoredPosition.x; }

    // The cap of 120 frames turns a snap that never ends into a failure instead of a hang.
    void SettleSnap() {
        for (int frame = 0; frame < 120 && pager.IsSnapping(); ++frame) Step();
        ASSERT_FALSE(pager.IsSnapping());
    }

    // Moves in two steps with a slight vertical wobble halfway. For -700 from (800, 900) the
    // pointer passes (450, 905) and ends at (100, 900).
    void Drag(Vec2 from, float dx) {
        Press(from);
        MoveTo(from + Vec2(dx / 2, 5));
        MoveTo(from + Vec2(dx, 0));
        Release();
    }

    Object& viewport = AddImage(AddCanvas(), "Viewport", At({0, 500}, {PageWidth, 800}));
    Pager& pager = viewport.AddComponent<Pager>();
    // Anchored to the viewport's left edge with its pivot there too, so X 0 shows page 0. The zero
    // height stretches with the viewport.
    Object& content =
        AddElement(viewport, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3 * PageWidth, 0}});
    std::vector<int> changes;

private:
    Subscription m_Subscription;
};

struct DragCase {
    const char* Name;
    float Dx;
    int Page;
};

void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.Name;
}

class PagerDragTest : public PagerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PagerDragTest, SnapsToTheNearestPageOnRelease) {
    const DragCase& c = GetParam();
    Drag({800, 900}, c.Dx);
    // The page is already the new one on release, before the snap has moved the strip there.
    EXPECT_EQ(pager.Page(), c.Page);
    SettleSnap();
    EXPECT_NEAR(ContentX(), -PageWidth * static_cast<float>(c.Page), 1e-3f);
    // Snapping back to the page it started from raises no change.
    EXPECT_EQ(changes, c.Page == 0 ? std::vector<int>{} : std::vector<int>{c.Page});
}

// Half a page is 540: -700 passes it and -300 does not. -1700 is about 1.57 pages and rounds to 2,
// while -2600 goes past the last page's offset of -2160.
INSTANTIATE_TEST_SUITE_P(Drags, PagerDragTest,
                         ::testing::Values(DragCase{"PastHalfAPage", -700, 1},
                                           DragCase{"UnderHalfAPage", -300, 0},
                                           DragCase{"OverOneAndAHalf", -1700, 2},
                                           DragCase{"BeyondTheLastPage", -2600, 2},
                                           DragCase{"BeforeTheFirstPage", 400, 0}),
                         [](const ::testing::TestParamInfo<DragCase>& test) {
                             return std::string(test.param.Name);
                         });

TEST_F(PagerTest, DragsBackFromALaterPage) {
    pager.GoToPage(2, false);
    // From -2160 the strip comes to -1360, about 1.26 pages, so page 1 is nearest.
    Drag({300, 900}, 800);
    SettleSnap();
    EXPECT_EQ(pager.Page(), 1);
    EXPECT_NEAR(ContentX(), -PageWidth, 1e-3f);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(PagerTest, GoingToAPageClampsToThePagesThereAre) {
    // With false the strip jumps at once, so its position can be checked without stepping. The
    // recorded changes hold the clamped page, not the number asked for.
    pager.GoToPage(7, false);
    EXPECT_EQ(pager.Page(), 2);
    EXPECT_NEAR(ContentX(), -2 * PageWidth, 1e-3f);
    pager.GoToPage(-1, false);
    EXPECT_EQ(pager.Page(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(PagerTest, ATapOnAPageButtonClicksAndLeavesThePageWhereItIs) {
    int clicks = 0;
    AddButton(*content.Find("Page0"), "Buy", At({400, 300}, {200, 200}), clicks);
    Press({500, 900});
    // Three pixels are too few to start a drag, so the click survives and the strip stays put.
    MoveTo({503, 900});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ContentX(), 0);
    EXPECT_FALSE(pager.IsSnapping());
}

}  // namespace
