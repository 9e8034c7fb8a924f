/*
 * Keeps the process-wide haptics pointer and names the pulses. The pointer is not owned, so it
 * must be replaced or cleared before its service is destroyed.
 */
#include "engine/services/Haptics.h"

namespace Engine {
namespace {

Haptics* g_Current = nullptr;

}  // namespace

std::string_view ToString(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::LightImpact:
            return "LightImpact";
        case HapticPulse::MediumImpact:
            return "MediumImpact";
        case HapticPulse::HeavyImpact:
            return "HeavyImpact";
    }
    return "Unknown";
}

Haptics* Haptics::Current() {
    return g_Current;
}

void Haptics::SetCurrent(Haptics* service) {
    g_Current = service;
}

}  // namespace Engine
