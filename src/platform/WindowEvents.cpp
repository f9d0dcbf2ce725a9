/*
 * Empties SDL's event queue and hands each event that matters to the engine's input, or to the
 * application when the window is closed. Mouse positions arrive in points and leave in pixels.
 * Typed characters come as text events, so the key events serve only for going back, Enter and
 * Backspace.
 */
#include "platform/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "platform/Window.h"

namespace ferrowind {
namespace {

void FeedButton(const SDL_MouseButtonEvent& button, Vec2 pixelsPerPoint) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const auto feed = button.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp;
    feed(Vec2(button.x, button.y) * pixelsPerPoint);
}

void FeedKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key down must not leave several screens at once, whereas Enter and
            // Backspace do repeat.
            if (!key.repeat) Input::Back();
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Press(EditKey::Enter);
        case SDLK_BACKSPACE: return Input::Press(EditKey::Backspace);
        default: return;
    }
}

void Feed(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, pixelsPerPoint);
        case SDL_MOUSEMOTION: return Input::PointerMove(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
        case SDL_MOUSEWHEEL:
            return Input::Wheel(Vec2(event.wheel.mouseX, event.wheel.mouseY) * pixelsPerPoint, event.wheel.preciseY);
        case SDL_KEYDOWN: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        default: return;
    }
}

}  // namespace

void FeedWindowEvents(const Window& window) {
    // The scale is asked for again with each event, so one that follows a move to a denser display
    // is converted correctly.
    for (SDL_Event event; SDL_PollEvent(&event);) Feed(event, window.PixelsPerPoint());
}

}  // namespace ferrowind
