/*
 * Opens the window and its GL context, turns SDL events into calls on the attached host, and hands
 * drawing, sound and rumble to the parts it owns. The constructor goes from display to window to
 * context to those parts, since the renderers need a current context; Close goes back the other
 * way. Frames for the screen and for a PNG take the same Draw and differ in the target.
 */
#include "engine/render/window/SdlWindow.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/render/window/PngCapture.h"

namespace Engine::Window {
namespace {

// Call it right after the failure, before another SDL call can replace the error text.
std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// An empty variable counts as unset.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without a desktop SDL falls back to drawing offscreen, which is no window to
// show; probing for one also makes the display libraries complain on stderr.
void RequireDisplay() {
    // An explicitly chosen driver skips the check, even one that shows no window.
    if (Set("SDL_VIDEODRIVER")) return;
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
        throw std::runtime_error("no display: DISPLAY and WAYLAND_DISPLAY are unset");
}

}  // namespace

SdlWindow::SdlWindow(const FrontEndOptions& options) {
    RequireDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("no display");
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL can start and still have picked a driver without a screen. That is refused unless the
    // environment asked for it.
    if (!Set("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error("no display: SDL found only its " + driver + " driver");
    }
    SDL_Rect usable{};
    // If the desktop's size is unknown, the requested resolution stands in for it.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {0, 0, options.Resolution.x, options.Resolution.y};
    const Size2 size = FitToDesktop(options.Resolution, {usable.w, usable.h});

    // SDL applies these when it creates the window and context, so they have to be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_Window = SDL_CreateWindow(
        options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        // The message is taken before Close, whose SDL calls could change it.
        const std::runtime_error error = SdlError("no OpenGL 3.3 window");
        Close();
        throw error;
    }
    // The run loop paces the frames.
    SDL_GL_SetSwapInterval(0);
    // Warnings raised before Attach are dropped, as there is no host yet.
    const auto warn = [this](const std::string& message) { Warn(message); };
    try {
        m_Scene = std::make_unique<SceneRenderer>();
        m_Ui = std::make_unique<UiRenderer>(warn);
        m_Audio = std::make_unique<AudioMixer>(warn);
        m_Rumble = std::make_unique<ControllerRumble>(warn);
    } catch (...) {
        // The destructor does not run when a constructor throws, so whatever was built is freed
        // here.
        Close();
        throw;
    }
}

SdlWindow::~SdlWindow() {
    Close();
}

// Also copes with a half-built window, since missing parts are null. It leaves the raw pointers
// set, so it may run just once per object.
void SdlWindow::Close() {
    m_Rumble.reset();
    m_Audio.reset();
    m_Ui.reset();
    m_Scene.reset();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void SdlWindow::Warn(const std::string& message) {
    if (m_Host) m_Host->Warning(message);
}

Vec2 SdlWindow::ScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {width, height};
}

// Dots per inch of the drawable, or 0 when SDL cannot tell. A window 400 units wide with an
// 800-pixel drawable on a 96 dpi display gives 192.
float SdlWindow::Dpi() const {
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) != 0)
        return 0;
    int width = 0;
    SDL_GetWindowSize(m_Window, &width, nullptr);
    // High-DPI drawables have more pixels per window unit.
    return width > 0 ? dpi * ScreenSize().x / static_cast<float>(width) : dpi;
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    // With a 400x800 window and an 800x1600 drawable the scale is 2, so the point (100, 200)
    // becomes (200, 1200). The lower bound of 1 avoids dividing by a zero window size.
    const Vec2 scale = ScreenSize() / glm::max(Vec2(width, height), Vec2(1));
    return Vec2(static_cast<float>(x), static_cast<float>(height - y)) * scale;
}

// Empties the event queue and returns false once a quit was seen; events queued behind the quit
// are still delivered. Input that arrives before Attach is discarded.
bool SdlWindow::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && m_Host)
                    m_Host->PointerDown(ToPixels(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (m_Host) m_Host->PointerMove(ToPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && m_Host) m_Host->PointerUp();
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is filtered out, so holding a key gives the host a single KeyDown.
                if (!event.key.repeat && m_Host)
                    m_Host->KeyDown(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                if (m_Host) m_Host->KeyUp(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                m_Rumble->Refresh();
                break;
            default:
                break;
        }
    }
    return open;
}

// The interface goes over the finished scene. It is given no target of its own, so the scene has
// to come first and leave its framebuffer and viewport bound.
void SdlWindow::Draw(const Frame& frame, GLuint target) {
    m_Scene->Draw(frame, target);
    m_Ui->Draw(frame);
}

void SdlWindow::Present(const Frame& frame) {
    // Framebuffer 0 is the window's back buffer, shown by the swap.
    Draw(frame, 0);
    SDL_GL_SwapWindow(m_Window);
}

void SdlWindow::SavePng(const Frame& frame, const std::filesystem::path& file) {
    SaveFramePng(frame, file, [&](GLuint target) { Draw(frame, target); });
}

void SdlWindow::PlaySound(const std::filesystem::path& file, float volume, float pan) {
    m_Audio->Play(file.string(), volume, pan);
}

void SdlWindow::PlayMusic(const std::filesystem::path& file, float volume) {
    m_Audio->PlayMusic(file.string(), volume);
}

void SdlWindow::SetMusicVolume(float volume) {
    m_Audio->SetMusicVolume(volume);
}

void SdlWindow::Rumble(float strength, double seconds) {
    m_Rumble->Rumble(strength, seconds);
}

// A link that fails to open becomes a warning to the host, not an exception.
void SdlWindow::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Warn("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace Engine::Window
