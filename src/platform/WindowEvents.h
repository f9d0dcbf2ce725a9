#pragma once

namespace ferrowind {

class Window;

/// Hands the engine what the mouse and the keyboard did since the last call. Closing the window asks for a quit.
void FeedWindowEvents(const Window& window);

}  // namespace ferrowind
