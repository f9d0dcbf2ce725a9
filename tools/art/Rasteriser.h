#pragma once

#include <string>

#include "Drawing.h"

namespace ferrowind {

/// A file name that changes whenever the drawing's pixels would.
std::string PixelFileName(const Drawing& drawing);

/// The bytes of that file, by way of `rsvg-convert`. Any thread may call it. Throws.
std::string Rasterise(const Drawing& drawing);

}  // namespace ferrowind
