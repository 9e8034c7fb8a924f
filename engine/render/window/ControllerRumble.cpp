/*
 * Keeps at most one game controller open and sends rumbles to it. The constructor starts SDL's
 * support and calls Refresh, which picks the controller; while none is open, Rumble returns at
 * once.
 */
#include "engine/render/window/ControllerRumble.h"

#include <algorithm>
#include <cmath>

namespace Engine::Window {

ControllerRumble::ControllerRumble(std::function<void(const std::string&)> warn) {
    m_Started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_Started) {
        warn(std::string("no controller rumble: ") + SDL_GetError());
        return;
    }
    Refresh();
}

ControllerRumble::~ControllerRumble() {
    // The controller is closed while its subsystem is still running.
    CloseController();
    if (m_Started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::CloseController() {
    if (m_Controller) SDL_GameControllerClose(m_Controller);
    m_Controller = nullptr;
}

void ControllerRumble::Refresh() {
    if (!m_Started) return;
    // A controller that is still attached is kept, even when another one appears.
    if (m_Controller && SDL_GameControllerGetAttached(m_Controller)) return;
    CloseController();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        m_Controller = SDL_GameControllerOpen(i);
        if (m_Controller) return;
    }
}

void ControllerRumble::Rumble(float strength, double seconds) {
    if (!m_Controller) return;
    // Both motors get the same 16-bit level: 0.5 gives 32768.
    const auto motor = static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
    // 0.25 seconds become 250; negative times become 0.
    const auto milliseconds = static_cast<Uint32>(std::max(seconds, 0.0) * 1000);
    // A controller without motors answers -1; there is nothing to do about it.
    SDL_GameControllerRumble(m_Controller, motor, motor, milliseconds);
}

}  // namespace Engine::Window
