/*
 * Turns small pictures into trimmed texels with smaller levels behind them and checks the numbers,
 * then codes them to bytes and back. Dot() provides a picture in which a single pixel counts, so
 * that its way through trimming, averaging and coding can be followed.
 */
#include "engine/render/SpritePixels.h"

#include <gtest/gtest.h>

namespace ferrowind {
namespace {

/// 40 × 40 and clear, but for one half-transparent white pixel at 10, 20.
SpritePixels Dot() {
    std::vector<std::uint8_t> rgba(40 * 40 * 4, 0);
    std::ranges::copy(std::array{255, 255, 255, 128}, rgba.begin() + (20 * 40 + 10) * 4);
    return SpritePixels::FromPicture(rgba, 40, 40);
}

TEST(SpritePixelsTest, TrimsPremultipliesAndAveragesTheSmallerLevels) {
    const SpritePixels dot = Dot();
    // Four clear texels stay on each side of the pixel, so the box starts at 10 - 4 and 20 - 4.
    // The levels are 12, 6 and 3 wide, and each averages four texels into one: 0x80, 0x20, 0x08.
    EXPECT_EQ(dot.box.left, 6);
    EXPECT_EQ(dot.box.top, 16);
    ASSERT_EQ(dot.texels.size(), 12 * 12 + 6 * 6 + 3 * 3);
    EXPECT_EQ(dot.texels[4 * 12 + 4], 0x80808080);
    EXPECT_EQ(dot.texels[dot.LevelStart(1) + 2 * 6 + 2], 0x20202020);
    EXPECT_EQ(dot.texels[dot.LevelStart(2) + 1 * 3 + 1], 0x08080808);
}

TEST(SpritePixelsTest, RepeatsAnOpaqueEdgeIntoTheMargin) {
    const auto tile = SpritePixels::FromPicture(std::vector<std::uint8_t>(5 * 5 * 4, 255), 5, 5);
    // One clear texel in the margin or in a smaller level would lower the minimum.
    EXPECT_EQ(std::ranges::min(tile.texels), 0xffffffff);
}

TEST(SpritePixelsTest, SurvivesCodingAndRefusesDamagedBytes) {
    const std::string bytes = Dot().Encode();
    EXPECT_EQ(SpritePixels::Decode(bytes).value().texels, Dot().texels);
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(SpritePixels::Decode(bytes.substr(0, size)));

    const SpritePixels whole = Dot();
    const SpritePixels smaller = SpritePixels::Decode(bytes, 1).value();
    // Decoding from level 1 drops the first 144 texels, and level starts count from the new
    // beginning: 180 - 144 = 36.
    EXPECT_TRUE(std::ranges::equal(smaller.texels, std::span(whole.texels).subspan(whole.LevelStart(1))));
    EXPECT_EQ(smaller.LevelStart(2), whole.LevelStart(2) - whole.LevelStart(1));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(SpritePixels::Decode(bytes.substr(0, size), 1));

    std::string overlong = bytes;
    overlong.replace(sizeof(SpritePixels::Box) + 4, 4, 4, '\xff');
    EXPECT_FALSE(SpritePixels::Decode(overlong));
}

}  // namespace
}  // namespace ferrowind
