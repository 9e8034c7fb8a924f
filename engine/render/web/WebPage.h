#pragma once
// The browser's front end: a WebGL2 canvas filling the page, drawn with the
// window's renderers from the same frames. Touch and mouse become the
// pointer (the first finger down is the pointer until it lifts; later fingers
// are ignored), keys keep SDL's names, sounds play through Web Audio. The
// canvas and the user interface take the device's pixel density; the 3D scene
// is drawn offscreen within RenderScale's budget and stretched over it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrontEnd.h"
#include "engine/render/PointerFinger.h"
#include "engine/render/RenderScale.h"
#include "engine/render/web/WebAudio.h"
#include "engine/render/window/Offscreen.h"
#include "engine/render/window/SceneRenderer.h"
#include "engine/render/window/UiRenderer.h"

namespace Engine::Web {

class WebPage final : public FrontEnd {
public:
    static constexpr const char* CanvasSelector = "#canvas";

    // Throws std::runtime_error when the browser has no WebGL2.
    WebPage();
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    void Attach(FrontEndHost& host) override { m_Host = &host; }
    bool PumpEvents() override;
    Vec2 ScreenSize() const override;
    float Dpi() const override;
    // The page's safe area (env(safe-area-inset-*), measured by #safe-area) where it reaches into the canvas.
    ScreenInsets SafeInsets() const override;
    void Present(const Frame& frame) override;
    void SavePng(const Frame& frame, const std::filesystem::path& file) override;
    void PlaySound(const std::filesystem::path& file, float volume, float pan) override;
    void PlayMusic(const std::filesystem::path& file, float volume) override;
    void SetMusicVolume(float volume) override;
    // In a new tab, which gets no hold on this page.
    void OpenLink(const std::string& url) override;

    // Called from the browser's event handlers; positions in CSS pixels from the top-left.
    void OnPointerDown(int finger, Vec2 css);
    void OnPointerMove(int finger, Vec2 css);
    void OnPointerUp(int finger);
    void OnKey(const std::string& key, bool down);
    // Screen pixels from the bottom-left to CSS pixels from the canvas's top-left.
    Vec2 ToCss(Vec2 pixels) const;
    // The scene's share of the canvas's pixels along each axis, as Module.sceneScale().
    float SceneScale() const { return m_Scale.Scale(); }

private:
    void Draw(const Frame& frame, unsigned target);
    void DrawScaled(const Frame& frame);
    Vec2 PixelsPerCss() const;
    Vec2 ToPixels(Vec2 css) const;
    void FitCanvas();

    int m_Context = 0;
    FrontEndHost* m_Host = nullptr;
    PointerFinger m_Finger;
    std::vector<std::function<void(FrontEndHost&)>> m_Events;  // until the next pump
    std::unique_ptr<Window::SceneRenderer> m_Scene;
    std::unique_ptr<Window::UiRenderer> m_Ui;
    RenderScale m_Scale;
    double m_LastPresent = 0;
    std::unique_ptr<Window::Offscreen> m_SceneTarget;  // while the scene is scaled down
    WebAudio m_Audio;
};

}  // namespace Engine::Web
