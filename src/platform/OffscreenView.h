#pragma once

#include <filesystem>

#include "engine/render/Renderer.h"
#include "platform/Window.h"

namespace ferrowind {

/// The real renderer with no display, for screenshots of any size.
class OffscreenView {
public:
    /// Throws when there is no OpenGL.
    OffscreenView();

    /// Draws the scene at `Screen::WindowSize()` into a PNG. Throws when the file cannot be written.
    void Shoot(const std::filesystem::path& file);
    /// Draws the scene at `Screen::WindowSize()`, and gives the number of draw calls that it took.
    int Draw();

private:
    Window _window{Window::Kind::Offscreen};
    Renderer _renderer;
    /// Goes with the context.
    unsigned _colorBuffer = 0;
};

}  // namespace ferrowind
