#pragma once
// Screenshots: a frame drawn offscreen at its own ScreenSize, read back and
// written as a PNG.

#include <filesystem>
#include <functional>

#include "engine/render/Frame.h"
#include "engine/render/window/Gl.h"

namespace Engine::Window {

// draw fills the framebuffer it is given, of the frame's screen size. Throws
// std::runtime_error naming the file when the size cannot be drawn or the
// file cannot be written.
void SaveFramePng(const Frame& frame, const std::filesystem::path& file,
                  const std::function<void(GLuint target)>& draw);

}  // namespace Engine::Window
