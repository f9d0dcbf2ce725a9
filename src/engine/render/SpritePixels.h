#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowind {

/// A sprite as the build stores it and the atlas takes it: trimmed, premultiplied and with its mipmaps made.
struct SpritePixels {
    static constexpr int kLevels = 3;
    /// One texel of the smallest level. The box has a margin this wide, and its sides are multiples of it.
    static constexpr int kBlock = 1 << (kLevels - 1);
    /// The side of an atlas page, which no box exceeds.
    static constexpr int kLargestSide = 2048;

    /// The stored part of the whole picture, in its pixels from the top left. It may reach beyond the picture, whose
    /// edge is then repeated, so that tiles meet without a seam.
    struct Box {
        int wholeWidth, wholeHeight;
        int left, top, width, height;
    };

    /// From straight-alpha RGBA bytes, top row first.
    static SpritePixels FromPicture(std::span<const std::uint8_t> rgba, int width, int height);

    /// Run-length coded, which flat art suits and which decodes at nearly the speed of a copy.
    std::string Encode() const;
    /// Nothing when the bytes are damaged. The levels before `firstLevel` are read past, and not kept.
    static std::optional<SpritePixels> Decode(std::string_view bytes, int firstLevel = 0);

    /// Where a level begins in `texels`; of `kLevels`, where the last one ends.
    std::size_t LevelStart(int level) const;

    Box box{};
    /// The largest level that `texels` holds.
    int firstLevel = 0;
    /// The levels one after another, RGBA in memory order.
    std::vector<std::uint32_t> texels;
};

}  // namespace ferrowind
