/*
 * Builds a tree of UI objects for the ads, then switches parts of it on and off and rewrites their
 * texts. The Show and Update methods reach the tree through Built, which builds it when the Root
 * handle is empty, while hiding does nothing if there is no tree. Handles to the parts that change
 * live in m_Parts. The overlay keeps no time of its own: its caller passes in progress and seconds
 * left, and hears of taps through Closed and Skipped.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Above every canvas the game authors.
constexpr int32_t OverlaySortOrder = 1000;
const Color Backdrop{0.04f, 0.05f, 0.08f, 0.92f};
const Color Panel{0.10f, 0.11f, 0.16f, 1};
const Color Accent{0.98f, 0.74f, 0.18f, 1};
const Color Soft{0.85f, 0.87f, 0.92f, 1};
const Color BarBack{0.22f, 0.24f, 0.30f, 1};

// Anchors are fractions of the parent's rect, and Size is added to the span between them. With
// equal anchors it is the element's own size; with anchors 0 and 1 it is the difference from the
// parent, so -80 makes the element 80 units narrower.
struct Placement {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Position{0};
    Vec2 Size{100};
};

Object& Element(Scene& scene, const char* name, Object& parent, const Placement& at) {
    Object& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.AnchorMin = at.AnchorMin;
    rect.AnchorMax = at.AnchorMax;
    rect.AnchoredPosition = at.Position;
    rect.SizeDelta = at.Size;
    return object;
}

// Stretched over the parent.
Placement Fill() {
    return {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
}

// Decoration passes false for takesPresses, so that a press on it counts for the panel or button
// it lies on.
Image& Paint(Object& object, Color tint, bool takesPresses) {
    auto& image = object.AddComponent<Image>();
    image.Tint = tint;
    image.RaycastTarget = takesPresses;
    return image;
}

Text& Label(Scene& scene, Object& parent, const char* name, const Placement& at,
            const std::string& value, float size, Color tint) {
    Object& object = Element(scene, name, parent, at);
    auto& text = object.AddComponent<Text>();
    text.Value = value;
    text.FontSize = size;
    text.Tint = tint;
    text.Bold = true;
    text.RaycastTarget = false;
    return text;
}

void SetActive(const Handle<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

AdOverlay::Parts& AdOverlay::Built() {
    if (!m_Parts.Root) Build();
    return m_Parts;
}

void AdOverlay::Build() {
    Scene& scene = m_App.GetScene();
    m_Taps.clear();
    Object& root = scene.CreateObject("Ads");
    scene.MarkPersistent(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SortOrder = OverlaySortOrder;
    // Drops the handles of an earlier tree before the Build methods below fill in the new ones;
    // resetting after them would lose the new parts.
    m_Parts = {};
    m_Parts.Root = &root;
    BuildBanner(root);
    BuildInterstitial(root);
    BuildRewarded(root);
}

void AdOverlay::BuildBanner(Object& root) {
    Scene& scene = m_App.GetScene();
    Object& banner = Element(scene, "Banner", root, {{0, 0}, {1, 0}, {0, 0}, {0, 100}});
    // With the pivot on the bottom edge the strip grows upward when ShowBanner changes its height;
    // the 100 above is only a starting value.
    banner.GetComponent<RectTransform>()->Pivot = {0.5f, 0};
    Paint(banner, Panel, true);
    Object& badge = Element(scene, "Badge", banner, {{0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 56}});
    Paint(badge, Accent, false);
    Label(scene, badge, "Label", Fill(), "AD", 34, Panel);
    // 160 narrower than the banner and shifted right by 40, which for a centred pivot leaves 120
    // free on the left, past the badge's right edge at 70 + 45 = 115.
    Label(scene, banner, "Label", {{0, 0}, {1, 1}, {40, 0}, {-160, 0}}, "TEST BANNER", 40, Soft);
    banner.SetActive(false);
    m_Parts.Banner = &banner;
    m_Parts.BannerRect = banner.GetComponent<RectTransform>();
}

void AdOverlay::BuildInterstitial(Object& root) {
    Scene& scene = m_App.GetScene();
    Object& screen = Element(scene, "Interstitial", root, Fill());
    Paint(screen, Backdrop, true);
    Object& card =
        Element(scene, "Card", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1100}});
    Paint(card, Panel, false);
    Label(scene, card, "Title", {{0, 1}, {1, 1}, {0, -160}, {-80, 120}}, "TEST AD", 96, Accent);
    Label(scene, card, "Body", {{0, 0.5f}, {1, 0.5f}, {0, 40}, {-120, 260}},
          "AN INTERSTITIAL BETWEEN LEVELS", 52, Soft);
    m_Parts.InterstitialCountdown =
        &Label(scene, card, "Countdown", {{0, 0}, {1, 0}, {0, 160}, {-80, 100}}, "", 56, Soft);
    Object& close = MakeButton(card, "CloseButton", "X", Closed);
    auto* rect = close.GetComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {1, 1};
    rect->AnchoredPosition = {-90, -90};
    rect->SizeDelta = {130, 130};
    screen.SetActive(false);
    m_Parts.Interstitial = &screen;
    m_Parts.InterstitialClose = &close;
}

void AdOverlay::BuildRewarded(Object& root) {
    Scene& scene = m_App.GetScene();
    Object& screen = Element(scene, "Rewarded", root, Fill());
    Paint(screen, {0.02f, 0.02f, 0.04f, 1}, true);
    Label(scene, screen, "Title", {{0, 0.5f}, {1, 0.5f}, {0, 500}, {-80, 120}},
          "TEST REWARDED VIDEO", 80, Accent);
    Object& video =
        Element(scene, "Video", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {960, 540}});
    Paint(video, Panel, false);
    Label(scene, video, "Label", Fill(), "PLAYING", 72, Soft);
    Object& bar = Element(scene, "Bar", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -210}, {960, 36}});
    Paint(bar, BarBack, false);
    Object& fill = Element(scene, "Fill", bar, Fill());
    Image& progress = Paint(fill, Accent, false);
    progress.Type = ImageType::Filled;
    progress.FillAmount = 0;
    m_Parts.Progress = &progress;
    m_Parts.RewardedCountdown = &Label(scene, screen, "Countdown",
                                       {{0, 0.5f}, {1, 0.5f}, {0, -300}, {-80, 100}}, "", 56, Soft);
    Object& skip = MakeButton(screen, "SkipButton", "SKIP", Skipped);
    auto* skipRect = skip.GetComponent<RectTransform>();
    skipRect->AnchorMin = skipRect->AnchorMax = {1, 1};
    skipRect->AnchoredPosition = {-160, -90};
    skipRect->SizeDelta = {240, 110};

    // The result text and a close button of its own hang under the card, so UpdateRewarded shows
    // or hides them together with one switch.
    Object& end = Element(scene, "EndCard", screen, Fill());
    Paint(end, {0.02f, 0.02f, 0.04f, 0.94f}, true);
    m_Parts.EndText =
        &Label(scene, end, "Result", {{0, 0.5f}, {1, 0.5f}, {0, 180}, {-80, 160}}, "", 104, Accent);
    Object& close = MakeButton(end, "CloseButton", "CLOSE", Closed);
    auto* closeRect = close.GetComponent<RectTransform>();
    closeRect->AnchoredPosition = {0, -120};
    closeRect->SizeDelta = {520, 170};
    end.SetActive(false);
    screen.SetActive(false);
    m_Parts.Rewarded = &screen;
    m_Parts.Skip = &skip;
    m_Parts.EndCard = &end;
}

// The button starts 100 by 100 at the parent's centre, and callers then move and size it. The
// subscription captures `tapped` by reference and looks at it on each tap, so Closed and Skipped
// may be set or replaced after the tree is built, and an empty one is passed over. As they are
// members, the overlay must outlive the subscriptions.
Object& AdOverlay::MakeButton(Object& parent, const char* name, const char* label,
                              std::function<void()>& tapped) {
    Scene& scene = m_App.GetScene();
    Object& object = Element(scene, name, parent, {});
    Paint(object, Soft, true);
    object.AddComponent<Button>();
    Label(scene, object, "Label", Fill(), label, 60, Panel);
    m_Taps.push_back(object.GetComponent<Button>()->Clicked().Subscribe([&tapped] {
        if (tapped) tapped();
    }));
    return object;
}

// heightPixels counts screen pixels while SizeDelta is in canvas units, hence the division: 128
// pixels at scale 2 give 64 units. The height is worked out only in this call, so a new scale
// takes effect with the next one.
void AdOverlay::ShowBanner(bool shown, float heightPixels) {
    if (!shown && !m_Parts.Root) return;
    Parts& parts = Built();
    if (shown && parts.BannerRect) {
        const auto* canvas = parts.Root->GetComponent<Canvas>();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        // A missing canvas or a scale of 0 or less counts as 1, which keeps the division valid.
        parts.BannerRect->SizeDelta.y = heightPixels / (scale > 0 ? scale : 1);
    }
    SetActive(parts.Banner, shown);
}

// The two full-screen ads exclude each other, so each Show method hides the other's screen first.
void AdOverlay::ShowInterstitial() {
    Parts& parts = Built();
    SetActive(parts.Rewarded, false);
    SetActive(parts.Interstitial, true);
}

// Undoes what the end of an earlier video left behind, the end card and the hidden skip button,
// before the screen shows. Progress and countdown keep their old values until UpdateRewarded.
void AdOverlay::ShowRewarded() {
    Parts& parts = Built();
    SetActive(parts.Interstitial, false);
    SetActive(parts.EndCard, false);
    SetActive(parts.Skip, true);
    SetActive(parts.Rewarded, true);
}

void AdOverlay::HideFullScreen() {
    if (!m_Parts.Root) return;
    SetActive(m_Parts.Interstitial, false);
    SetActive(m_Parts.Rewarded, false);
}

// Seconds are rounded up, so 2.1 left reads "CLOSE IN 3" and the count ends at 1; at 0 the text
// empties and the button appears.
void AdOverlay::UpdateInterstitial(float secondsLeft) {
    Parts& parts = Built();
    const bool closable = secondsLeft <= 0;
    SetActive(parts.InterstitialClose, closable);
    if (parts.InterstitialCountdown)
        parts.InterstitialCountdown->Value =
            closable ? "" : fmt::format("CLOSE IN {}", static_cast<int>(std::ceil(secondsLeft)));
}

// A value in `ended` swaps the skip button and countdown for the end card. The whole state is set
// on each call, so calling it again with the same values changes nothing.
void AdOverlay::UpdateRewarded(float progress, float secondsLeft,
                               std::optional<RewardedResult> ended) {
    Parts& parts = Built();
    if (parts.Progress) parts.Progress->FillAmount = progress;
    if (parts.RewardedCountdown)
        parts.RewardedCountdown->Value =
            ended ? "" : fmt::format("REWARD IN {} S", static_cast<int>(std::ceil(secondsLeft)));
    SetActive(parts.Skip, !ended);
    SetActive(parts.EndCard, ended.has_value());
    if (ended && parts.EndText) {
        parts.EndText->Value = *ended == RewardedResult::Finished  ? "REWARD EARNED"
                               : *ended == RewardedResult::Skipped ? "NO REWARD"
                                                                   : "VIDEO FAILED";
    }
}

}  // namespace Engine
