/*
 * Holds the pointer to the current ad service and turns a screen density into a banner height and
 * ad enums into words.
 */
#include "engine/services/Ads.h"

#include <cmath>

namespace Engine {
namespace {

Ads* g_Current = nullptr;

float RoundHalfToEven(float value) {
    float whole = std::floor(value);
    const float rest = value - whole;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0)) whole += 1;
    return whole;
}

}  // namespace

Ads* Ads::Current() {
    return g_Current;
}

void Ads::SetCurrent(Ads* service) {
    g_Current = service;
}

// Density is rounded to whole multiples of 160 before scaling, ties going to even: 240 dpi is 1.5,
// rounded to 2, giving 128, and 400 dpi is 2.5, also 2 and 128.
float BannerHeightPixels(float dpi) {
    return RoundHalfToEven(RoundHalfToEven(dpi / 160) * 64);
}

std::string_view ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "Banner";
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}

// The settings reader matches the file's "result" against these words, so changing one changes
// which files are accepted.
std::string_view ToString(RewardedResult result) {
    switch (result) {
        case RewardedResult::Failed:
            return "failed";
        case RewardedResult::Skipped:
            return "skipped";
        case RewardedResult::Finished:
            return "finished";
    }
    return "unknown";
}

}  // namespace Engine
