#include "engine/services/Ads.h"

namespace Engine {
namespace {

Ads* g_Current = nullptr;

}  // namespace

Ads* Ads::Current() {
    return g_Current;
}

void Ads::SetCurrent(Ads* service) {
    g_Current = service;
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
