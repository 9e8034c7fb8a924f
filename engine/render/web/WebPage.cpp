/*
 * Connects the browser's canvas and input to the engine's front end interface. Browser handlers
 * find the page through their user pointer and turn touches, mouse and keys into closures in
 * m_Events, which PumpEvents replays on the attached host. Present draws each frame either
 * straight to the canvas or, when the measured frame times have lowered the scale, through a
 * smaller offscreen scene with the interface drawn over it at full size. Positions reach the host
 * in canvas pixels from the bottom-left, while the browser reports CSS pixels from the top-left.
 */
#include "engine/render/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <stdexcept>

#include "engine/render/BrowserKeys.h"
#include "engine/render/window/PngCapture.h"

namespace Engine::Web {
namespace {

// Lets the exported BriskletSceneScale, which takes no user pointer, reach the page; null while
// there is none.
const WebPage* s_Page = nullptr;

WebPage& PageOf(void* user) {
    return *static_cast<WebPage*>(user);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    WebPage& page = PageOf(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists unmoved fingers too; without this check a second finger's event would
        // repeat the first one's.
        if (!touch.isChanged) continue;
        const Vec2 css(touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) page.OnPointerDown(touch.identifier, css);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) page.OnPointerMove(touch.identifier, css);
        // A cancelled touch counts as lifted, or its finger would stay the pointer and block later
        // ones.
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
            page.OnPointerUp(touch.identifier);
    }
    // Handled here, so the browser neither scrolls nor makes mouse events of it.
    return EM_TRUE;
}

// clang-format off
// A new tab that gets no hold on this page.
EM_JS(void, OpenLinkInPage, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

// The safe area's insets where they reach into the canvas, in CSS pixels:
// left, bottom, right, top.
EM_JS(void, ReadSafeInsets, (float* out), {
    const probe = document.getElementById("safe-area");
    if (!probe) return;
    const padding = getComputedStyle(probe);
    const canvas = Module.canvas.getBoundingClientRect();
    const inset = (edge, gap) => Math.max(0, (parseFloat(padding["padding" + edge]) || 0) - gap);
    HEAPF32[(out >> 2) + 0] = inset("Left", canvas.left);
    HEAPF32[(out >> 2) + 1] = inset("Bottom", innerHeight - canvas.bottom);
    HEAPF32[(out >> 2) + 2] = inset("Right", innerWidth - canvas.right);
    HEAPF32[(out >> 2) + 3] = inset("Top", canvas.top);
});
// clang-format on

constexpr int MouseFinger = -1;

// The mouse passes as one more finger, under an id of its own, so it obeys the same one-pointer
// rule as touches. Only the left button presses and releases.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    WebPage& page = PageOf(user);
    const Vec2 css(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0)
        page.OnPointerDown(MouseFinger, css);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) page.OnPointerMove(MouseFinger, css);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) page.OnPointerUp(MouseFinger);
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    const bool keep = PageKeepsBrowserKey(event->key, event->ctrlKey || event->altKey || event->metaKey);
    // Repeats are not queued, but they give the browser the same answer as the first press, so
    // holding a key does not set off its default action.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && event->repeat) return keep;
    PageOf(user).OnKey(SdlKeyNameOfBrowserKey(event->key), type == EMSCRIPTEN_EVENT_KEYDOWN);
    return keep;
}

}  // namespace

WebPage::WebPage() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    // The scene is stretched from a framebuffer of its own, which a
    // multisampled canvas could not take.
    attributes.antialias = EM_FALSE;
    // Failure gives zero or a negative code. The context must be current before the renderers
    // below are created.
    m_Context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    if (m_Context <= 0) throw std::runtime_error("this browser has no WebGL2");
    emscripten_webgl_make_context_current(m_Context);
    FitCanvas();

    // m_Host is read when a warning comes, not now: the host is attached after construction, and
    // warnings before that are dropped.
    const auto warn = [this](const std::string& message) {
        if (m_Host) m_Host->Warning(message);
    };
    m_Scene = std::make_unique<Window::SceneRenderer>();
    m_Ui = std::make_unique<Window::UiRenderer>(warn);

    // The handlers keep this as a raw pointer, so they are registered only after the steps that
    // can throw.
    emscripten_set_touchstart_callback(CanvasSelector, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(CanvasSelector, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(CanvasSelector, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(CanvasSelector, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(CanvasSelector, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(CanvasSelector, this, EM_TRUE, OnMouse);
    // Listens on the window so that a button released outside the canvas still ends the press.
    // Such an event's position is relative to another target, but OnPointerUp takes none.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    Engine::Web::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  Engine::Web::OnKey);
    s_Page = this;
    // The leading underscore is how Emscripten exposes exported C functions on Module.
    EM_ASM(Module.sceneScale = () => Module._BriskletSceneScale(););
}

WebPage::~WebPage() {
    s_Page = nullptr;
    emscripten_html5_remove_all_event_listeners();
    // Left to the members' own destruction, these would go only after the context they were
    // created in.
    m_SceneTarget.reset();
    m_Ui.reset();
    m_Scene.reset();
    emscripten_webgl_destroy_context(m_Context);
}

// Gives the canvas one pixel per device pixel, rounded down: 390.5 CSS pixels at a ratio of 3 make
// 1171, not 1171.5.
void WebPage::FitCanvas() {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(CanvasSelector, &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    emscripten_set_canvas_element_size(CanvasSelector, static_cast<int>(width * ratio),
                                       static_cast<int>(height * ratio));
}

bool WebPage::PumpEvents() {
    FitCanvas();
    // A host's handler must not add to m_Events, since growing the vector would invalidate this
    // loop. Events that arrive without a host are discarded.
    if (m_Host)
        for (const auto& event : m_Events) event(*m_Host);
    m_Events.clear();
    return true;
}

Vec2 WebPage::ScreenSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(CanvasSelector, &width, &height);
    return {width, height};
}

float WebPage::Dpi() const {
    // A CSS pixel is a 96th of an inch.
    return static_cast<float>(96 * emscripten_get_device_pixel_ratio());
}

ScreenInsets WebPage::SafeInsets() const {
    // Starts at zero because ReadSafeInsets leaves the array untouched when the page has no
    // safe-area element.
    std::array<float, 4> css{};
    ReadSafeInsets(css.data());
    const Vec2 scale = PixelsPerCss();
    return {css[0] * scale.x, css[1] * scale.y, css[2] * scale.x, css[3] * scale.y};
}

// Divides the real sizes instead of using the device's ratio, because FitCanvas rounds down. The
// maximum avoids dividing by zero while the canvas has no size.
Vec2 WebPage::PixelsPerCss() const {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(CanvasSelector, &width, &height);
    return ScreenSize() / glm::max(Vec2(width, height), Vec2(1));
}

// Flips the vertical axis: on a canvas 1600 pixels high at scale 2, CSS y 100 becomes 1600 - 200 =
// 1400. ToCss undoes this.
Vec2 WebPage::ToPixels(Vec2 css) const {
    const Vec2 scale = PixelsPerCss();
    return {css.x * scale.x, ScreenSize().y - css.y * scale.y};
}

Vec2 WebPage::ToCss(Vec2 pixels) const {
    const Vec2 scale = PixelsPerCss();
    return {pixels.x / scale.x, (ScreenSize().y - pixels.y) / scale.y};
}

void WebPage::OnPointerDown(int finger, Vec2 css) {
    // Runs at once, not from the queue, since browsers want audio resumed inside the user's
    // gesture, and before the finger check, so that an ignored finger resumes it too.
    m_Audio.Resume();
    if (!m_Finger.Down(finger)) return;
    // Converted now, with the canvas size the press was made on; the next pump may resize it.
    m_Events.emplace_back([at = ToPixels(css)](FrontEndHost& host) { host.PointerDown(at); });
}

void WebPage::OnPointerMove(int finger, Vec2 css) {
    // A mouse moves without a button too; the game sees the pointer only while pressed.
    if (!m_Finger.Moves(finger)) return;
    m_Events.emplace_back([at = ToPixels(css)](FrontEndHost& host) { host.PointerMove(at); });
}

void WebPage::OnPointerUp(int finger) {
    if (!m_Finger.Up(finger)) return;
    m_Events.emplace_back([](FrontEndHost& host) { host.PointerUp(); });
}

void WebPage::OnKey(const std::string& key, bool down) {
    m_Events.emplace_back([key, down](FrontEndHost& host) {
        if (down) {
            host.KeyDown(key);
        } else {
            host.KeyUp(key);
        }
    });
}

void WebPage::Draw(const Frame& frame, unsigned target) {
    m_Scene->Draw(frame, target);
    m_Ui->Draw(frame);
}

void WebPage::Present(const Frame& frame) {
    const double now = emscripten_get_now();
    // The first frame has no predecessor to measure from. Later ones report the milliseconds
    // between presents as seconds.
    if (m_LastPresent > 0)
        m_Scale.Frame(frame.ScreenSize, static_cast<float>(emscripten_get_device_pixel_ratio()),
                      (now - m_LastPresent) / 1000);
    m_LastPresent = now;
    // The browser shows the canvas when the animation frame ends.
    if (m_Scale.Scale() < 1) {
        DrawScaled(frame);
    } else {
        // At full scale the offscreen target is given up, and DrawScaled makes a new one when
        // needed.
        m_SceneTarget.reset();
        Draw(frame, 0);
    }
}

void WebPage::DrawScaled(const Frame& frame) {
    const glm::ivec2 scene(m_Scale.SceneSize(frame.ScreenSize));
    const glm::ivec2 screen(frame.ScreenSize);
    if (!m_SceneTarget || m_SceneTarget->Size() != scene)
        m_SceneTarget = std::make_unique<Window::Offscreen>(scene);
    // If the browser cannot provide the framebuffer, the frame is drawn at full size instead of
    // being lost.
    if (!m_SceneTarget->Complete()) {
        Draw(frame, 0);
        return;
    }
    m_Scene->Draw(frame, m_SceneTarget->Framebuffer(), scene);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SceneTarget->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Stretches the scene over the whole canvas: 960 by 540 onto 1920 by 1080 spreads each pixel
    // over two by two, smoothed by the linear filter.
    glBlitFramebuffer(0, 0, scene.x, scene.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // The interface renderer is handed no target or size, so the canvas and its full viewport are
    // set first; this keeps text sharp over a stretched scene.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    m_Ui->Draw(frame);
}

void WebPage::SavePng(const Frame& frame, const std::filesystem::path& file) {
    // Goes through Draw, so the picture ignores the scale that Present may be using.
    Window::SaveFramePng(frame, file, [&](GLuint target) { Draw(frame, target); });
}

void WebPage::PlaySound(const std::filesystem::path& file, float volume, float pan) {
    m_Audio.Play(file.string(), volume, pan);
}

void WebPage::PlayMusic(const std::filesystem::path& file, float volume) {
    m_Audio.PlayMusic(file.string(), volume);
}

void WebPage::SetMusicVolume(float volume) {
    m_Audio.SetMusicVolume(volume);
}

void WebPage::OpenLink(const std::string& url) {
    OpenLinkInPage(url.c_str());
}

}  // namespace Engine::Web

// C linkage keeps the name unmangled and KEEPALIVE stops the linker from dropping it, as only
// JavaScript calls it.
extern "C" EMSCRIPTEN_KEEPALIVE float BriskletSceneScale() {
    using Engine::Web::s_Page;
    return s_Page ? s_Page->SceneScale() : 1;
}
