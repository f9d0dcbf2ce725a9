/*
 * Starts SDL's video system, then opens a window, then makes its OpenGL ES 3.0 context, and throws
 * if one of these steps fails. The members are declared in that same order, so destruction runs
 * backwards: context, window, video. A desktop window is sized to the desktop and gets an icon, a
 * smallest size and a swap interval; an offscreen one stops at the context. Size, focus and
 * visibility are asked of SDL at each call, so no copy of them can go stale.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/Canvas.h"

namespace ferrowind {
namespace {

// Serves both as the least size a player can drag the window to and as the size of the offscreen
// window.
constexpr glm::ivec2 kSmallestSize{270, 480};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

// Set before SDL is started and not cleared afterwards, so that the leak check at exit still knows
// of a video system that has already quit.
bool videoWasStarted = false;

[[noreturn]] void FailForOpenGl() {
    // The reason comes from SDL's last error, so this has to run before another SDL call can
    // replace it.
    throw std::runtime_error(
        fmt::format("Ferrowind needs OpenGL ES 3.0, which this system does not offer ({}).", SDL_GetError()));
}

/// With no display to be found, SDL falls back on a driver that nobody could see.
bool FoundDisplay() {
    // SDL gives null here until its video system is up, which is why the constructor asks only
    // after a successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by a hint counts as a choice. That lets the offscreen kind through, and a
    // named driver that finds no display fails in SDL's own start instead.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kReferenceCanvasSize;
    // The smaller of the two ratios scales both sides, which keeps the canvas's proportions: with
    // fits of 0.5 and 0.4, width and height are both multiplied by 0.4.
    const Vec2 fits = Vec2(usable.w, usable.h) * kShareOfDesktop / kReferenceCanvasSize;
    return glm::max(glm::ivec2(glm::round(kReferenceCanvasSize * std::min(fits.x, fits.y))), kSmallestSize);
}

SDL_Window* OpenWindow(Window::Kind kind) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 size = kind == Window::Kind::Desktop ? SizeThatFitsDesktop() : kSmallestSize;
    SDL_Window* window = SDL_CreateWindow("Ferrowind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) FailForOpenGl();
    return window;
}

void SetIcon(SDL_Window* window) {
    constexpr int kChannels = 4;
    int width = 0;
    int height = 0;
    // Four channels are forced whatever the file holds, which is what the pitch and the pixel
    // format below count on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load((Content::DataRoot() / "icon.png").c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    if (!pixels) return Log::Warning("The window's icon is missing");
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 8 * kChannels,
                                                           width * kChannels, SDL_PIXELFORMAT_RGBA32);
    // The surface only borrows the pixels, so freeing it leaves them to their own pointer, which
    // must outlive it.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

/// LeakSanitizer asks this at exit. The system's video drivers leak, and are unloaded too early to be suppressed by
/// name, so only runs that never start one are checked for leaks.
extern "C" int __lsan_is_turned_off() {
    return videoWasStarted;
}

Window::Video::Video(Kind kind) {
    videoWasStarted = true;
    // Hints about drivers and signals count only if they are set before the video system starts.
    // This one leaves SIGINT and SIGTERM with their usual effect instead of turning them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override beats a driver named in the environment. The default priority used for x11
    // below gives way to both.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Looking for a compositor that nobody announced only adds a library's complaint to the message below.
    if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && FoundDisplay()) return;
    // A constructor that throws gets no destructor call, so what was started has to be shut down
    // here.
    SDL_Quit();
    throw std::runtime_error("Ferrowind cannot open its window, because there is no display.");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind)
    : _video(kind),
      _window(OpenWindow(kind), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) FailForOpenGl();
    // Nobody sees or resizes an offscreen window, and waiting for a display's refresh would only
    // slow it down.
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
    SetIcon(_window.get());
    SDL_GL_SetSwapInterval(1);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return pixels;
}

Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // A window of 540 points drawn with 1080 pixels gives 2. The floor of 1 keeps a side without
    // points from dividing by zero.
    return PixelSize() / Vec2(glm::max(points, 1));
}

bool Window::Minimised() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool Window::Focused() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace ferrowind
