#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, in portrait phone
// proportions scaled to fit the desktop, resizable and high-DPI aware. The left
// mouse button is the pointer; SDL turns the first touch into it as well. The
// first game controller, if any, rumbles for the haptic pulses.

#include <SDL.h>

#include <memory>

#include "engine/render/FrontEnd.h"
#include "engine/render/window/AudioMixer.h"
#include "engine/render/window/ControllerRumble.h"
#include "engine/render/window/SceneRenderer.h"
#include "engine/render/window/UiRenderer.h"

namespace Engine::Window {

class SdlWindow final : public FrontEnd {
public:
    // Throws std::runtime_error when there is no display or no OpenGL 3.3.
    explicit SdlWindow(const FrontEndOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Attach(FrontEndHost& host) override { m_Host = &host; }
    bool PumpEvents() override;
    Vec2 ScreenSize() const override;
    float Dpi() const override;
    void Present(const Frame& frame) override;
    void SavePng(const Frame& frame, const std::filesystem::path& file) override;
    void PlaySound(const std::filesystem::path& file, float volume, float pan) override;
    void PlayMusic(const std::filesystem::path& file, float volume) override;
    void SetMusicVolume(float volume) override;
    void Rumble(float strength, double seconds) override;
    void OpenLink(const std::string& url) override;

private:
    void Warn(const std::string& message);
    // SDL's window coordinates (y down) to drawable pixels from the bottom-left.
    Vec2 ToPixels(int x, int y) const;
    void Draw(const Frame& frame, GLuint target);
    // Frees everything in the order it depends on: GL objects before their context, SDL last.
    void Close();

    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    FrontEndHost* m_Host = nullptr;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<UiRenderer> m_Ui;
    std::unique_ptr<AudioMixer> m_Audio;
    std::unique_ptr<ControllerRumble> m_Rumble;
};

}  // namespace Engine::Window
