#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

namespace ferrowind {

/// The one finger, as it is in this frame. A very quick tap begins and ends in the same frame.
struct TouchState {
    bool pressed = false;
    bool began = false;
    bool ended = false;
    /// Whether the press landed on something under a canvas.
    bool onInterface = false;
    /// In the world. Between presses it stays where the last one ended.
    Vec2 position{};
    /// How far the finger moved over the screen in this frame, in world units; the camera's own motion is left out.
    Vec2 delta{};
    /// From the window's top left corner.
    Vec2 pixel{};
};

enum class EditKey { Backspace, Enter };

/// What the player does. The platform queues it at any time, and it is delivered at the start of the next frame.
namespace Input {

/// @name For the platform. Positions are pixels from the window's top left corner.
/// @{
void PointerDown(Vec2 pixel);
/// Ignored unless the pointer is down.
void PointerMove(Vec2 pixel);
void PointerUp(Vec2 pixel);
/// Positive notches turn away from the player, toward the start of a list.
void Wheel(Vec2 pixel, float notches);
void Back();
/// UTF-8.
void Type(std::string text);
void Press(EditKey key);
/// @}

const TouchState& Touch();
/// True in the frame in which `OnBack` was raised.
bool BackPressed();

/// For a screen that covers the whole game: while `owner` lasts, the back key runs `handler` and nothing else.
void CaptureBack(Lifetime owner, Action handler);

inline Event<> OnBack;
inline Event<const std::string&> OnText;
inline Event<EditKey> OnEditKey;

/// While off, no pointer handler hears of a new press or of the wheel. `Touch` and the keys go on working.
void SetEnabled(bool enabled);
bool Enabled();

/// For the engine.
void Dispatch();
void Reset();

}  // namespace Input
}  // namespace ferrowind
