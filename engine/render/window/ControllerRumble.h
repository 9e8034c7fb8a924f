#pragma once
// Rumble through the first game controller SDL finds, kept up to date as
// controllers come and go. Without one (or without rumble motors) it does nothing.

#include <SDL.h>

#include <functional>
#include <string>

namespace Engine::Window {

class ControllerRumble {
public:
    // Starts SDL's controller support; a failure is a warning, and rumbles are dropped.
    explicit ControllerRumble(std::function<void(const std::string&)> warn);
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    // After a controller was plugged in or out: opens the first one there is.
    void Refresh();
    void Rumble(float strength, double seconds);

private:
    void CloseController();

    bool m_Started = false;
    SDL_GameController* m_Controller = nullptr;
};

}  // namespace Engine::Window
