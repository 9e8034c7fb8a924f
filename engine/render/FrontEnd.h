#pragma once
// The desktop window as the runner sees it. It lives in a shared library of
// its own (libbrisklet_window.so), opened with FrontEndLibrary only when there
// is a window to open, so headless builds and runs need none of its packages.
//
// The library exports one C entry point, BriskletCreateFrontEnd, of type
// CreateFrontEndFunction. It uses nothing of the engine library but its
// headers' plain data, so it links against SDL2, OpenGL and stb alone.

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"
#include "engine/render/Frame.h"
#include "engine/render/Resolution.h"

namespace Engine {

// What the window reports back: input in the game's terms and its troubles.
class FrontEndHost {
public:
    virtual ~FrontEndHost() = default;
    // Pixels from the bottom-left of the drawable area.
    virtual void PointerDown(Vec2 position) = 0;
    virtual void PointerMove(Vec2 position) = 0;
    virtual void PointerUp() = 0;
    // SDL's key names: "F1", "Space", "A".
    virtual void KeyDown(const std::string& key) = 0;
    virtual void KeyUp(const std::string& key) = 0;
    virtual void Warning(const std::string& message) = 0;
};

struct FrontEndOptions {
    Size2 Resolution = DefaultResolution;
    std::string Title = "Brisklet";
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Where events and warnings go from now on; it must outlive the window's use of it.
    virtual void Attach(FrontEndHost& host) = 0;
    // Passes the events since the last call to the host; false once the window was closed.
    virtual bool PumpEvents() = 0;
    // The drawable area in pixels, and its density (0 when the system reports none).
    virtual Vec2 ScreenSize() const = 0;
    virtual float Dpi() const = 0;
    // The screen's safe area; a desktop window is safe to its edges.
    virtual ScreenInsets SafeInsets() const { return {}; }

    // Draws a frame built at ScreenSize() and shows it.
    virtual void Present(const Frame& frame) = 0;
    // Draws a frame offscreen at its own ScreenSize and writes it as a PNG;
    // throws std::runtime_error naming the file when it cannot.
    virtual void SavePng(const Frame& frame, const std::filesystem::path& file) = 0;
    // Plays a WAV file once, mixed with whatever else is playing, at volume
    // 0..1 and panned from -1 (left) to 1 (right).
    virtual void PlaySound(const std::filesystem::path& file, float volume, float pan) = 0;
    // Loops a WAV file as the music in place of any music; an empty path stops it.
    virtual void PlayMusic(const std::filesystem::path& file, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Shakes a rumble controller, if one is plugged in, at strength 0..1 for
    // that long, replacing a rumble still playing; without one it does nothing.
    virtual void Rumble(float /*strength*/, double /*seconds*/) {}
    // Opens the link with the system's opener (never a shell); a failure is a warning.
    virtual void OpenLink(const std::string& url) = 0;
};

// A new window, or nullptr with the reason in error.
using CreateFrontEndFunction = FrontEnd*(const FrontEndOptions& options, std::string& error);
inline constexpr const char* CreateFrontEndSymbol = "BriskletCreateFrontEnd";

}  // namespace Engine
