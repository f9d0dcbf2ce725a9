#pragma once

#include <memory>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace ferrowind {

/// A portrait window whose OpenGL ES 3.0 context is current for as long as it lives. One exists at a time.
class Window {
public:
    /// An `Offscreen` one needs no display, and is only there for its context.
    enum class Kind { Desktop, Offscreen };

    /// Throws, with a sentence for the player, when there is no display or no OpenGL.
    explicit Window(Kind kind);

    /// On a dense display a point, in which the mouse moves, is several pixels.
    Vec2 PixelSize() const;
    Vec2 PixelsPerPoint() const;
    bool Minimised() const;
    bool Focused() const;

    /// Shows what has been drawn.
    void Present();

private:
    /// Keeps the video system running.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace ferrowind
