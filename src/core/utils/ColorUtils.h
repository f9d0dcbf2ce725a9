/*
 * Unpacks a 32-bit colour: 0xFF000080 passes 0xFF0000 and 128 / 255 to Color::Hex.
 */
#pragma once

#include "engine/base/Geometry.h"

namespace ferrowind::ColorUtils {

/// From 0xRRGGBBAA.
constexpr Color CreateColor(std::uint32_t color) {
    return Color::Hex(color >> 8, static_cast<float>(color & 0xff) / 255);
}

}  // namespace ferrowind::ColorUtils
