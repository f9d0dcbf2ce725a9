#pragma once

#include "engine/render/Painter.h"

/// Ways to cover a frame with a sprite. `frame.min` is the sprite's bottom left corner, so a negative size mirrors.
/// `scale` is the length of one of the sprite's pixels.
namespace ferrowind::Shapes {

/// In nine slices if the sprite has borders, which shrink in proportion when the frame is too small for them.
/// Only `part`, in fractions of the frame, is covered: a plain sprite is cut there and a sliced one keeps its ends.
void AddStretched(Painter& painter, const Brush& brush, const Rect& frame, float scale,
                  const Rect& part = kWholeSprite);

/// Repeats the sprite from the bottom left corner, cutting the last row and column.
void AddTiled(Painter& painter, const Brush& brush, const Rect& frame, float scale);

/// The slice from the centre that begins at `start`, a multiple of 45, and spans `sweep`; degrees anticlockwise.
void AddSector(Painter& painter, const Brush& brush, const Rect& frame, float start, float sweep);

}  // namespace ferrowind::Shapes
