#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace ferrowind {

/// One line of `art/index.txt`, which the build writes. Lengths are canvas pixels.
struct SpriteInfo {
    std::string id;
    /// Of its pixels, in `art/`.
    std::string file;
    Vec2 size{};
    /// The borders that do not stretch: left and bottom, and right and top.
    Vec2 lowBorders{};
    Vec2 highBorders{};

    bool Sliced() const { return lowBorders + highBorders != Vec2{}; }
};

}  // namespace ferrowind
