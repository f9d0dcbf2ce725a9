/*
 * Turns a picture into trimmed, premultiplied texels with two smaller levels behind them, and
 * packs these into bytes and back. FromPicture fills level 0 from the box that Trim finds, then
 * halves it twice, each time reading the level just appended. Encode writes the box and then one
 * stream of packets that runs across the levels. Decode walks the same packets and keeps what lies
 * from the wanted level on.
 */
#include "engine/render/SpritePixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace ferrowind {
namespace {

using Channels = std::array<std::uint8_t, 4>;
constexpr std::size_t kAlpha = 3;

/// Precedes `literals` texels and stands for `repeats` more copies of the last of them.
struct Packet {
    std::uint32_t literals;
    std::uint32_t repeats;
};

/// Below this a run saves too little to pay for its packet.
constexpr std::ptrdiff_t kShortestRun = 8;

SpritePixels::Box Trim(std::span<const std::uint8_t> rgba, int width, int height) {
    constexpr int kBlock = SpritePixels::kBlock;
    int left = width - 1, top = height - 1, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rgba[(y * width + x) * sizeof(Channels) + kAlpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // One block goes before the first texel that is not clear, and 4 to 7 texels follow the last:
    // columns 10 to 20 give (10 / 4 + 3) * 4 = 20, so the box covers 6 to 25. A wholly clear
    // picture still gets a side of 12.
    const auto side = [](int first, int last) { return (std::max(last - first, 0) / kBlock + 3) * kBlock; };
    return {width, height, left - kBlock, top - kBlock, side(left, right), side(top, bottom)};
}

std::uint32_t Premultiplied(std::span<const std::uint8_t> pixel) {
    const auto scaled = [&](std::size_t channel) {
        // The 127 rounds to the nearest value: 100 at alpha 129 is 50.6 and becomes 51.
        return static_cast<std::uint8_t>((pixel[channel] * pixel[kAlpha] + 127) / 255);
    };
    return std::bit_cast<std::uint32_t>(Channels{scaled(0), scaled(1), scaled(2), pixel[kAlpha]});
}

std::uint32_t Average(const std::array<std::uint32_t, 4>& texels) {
    Channels mean;
    for (std::size_t channel = 0; channel < mean.size(); ++channel) {
        // Starts at 2 to round to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2.
        int sum = 2;
        for (const std::uint32_t texel : texels) sum += std::bit_cast<Channels>(texel)[channel];
        mean[channel] = static_cast<std::uint8_t>(sum / 4);
    }
    return std::bit_cast<std::uint32_t>(mean);
}

// Sides are multiples of 4, so levels 0 and 1 have even sides and each texel read has its right
// and lower neighbour. Texels are found by index, as push_back may move them.
void AppendHalfOf(int level, SpritePixels& pixels) {
    auto& texels = pixels.texels;
    const int width = pixels.box.width >> level;
    for (int y = 0; y < pixels.box.height >> level; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const std::size_t at = pixels.LevelStart(level) + y * width + x;
            texels.push_back(Average({texels[at], texels[at + 1], texels[at + width], texels[at + width + 1]}));
        }
    }
}

void Put(std::string& bytes, const void* source, std::size_t size) {
    bytes.append(static_cast<const char*>(source), size);
}

bool Take(std::string_view& bytes, void* target, std::size_t size) {
    if (bytes.size() < size) return false;
    std::memcpy(target, bytes.data(), size);
    bytes.remove_prefix(size);
    return true;
}

/// Copies in doubling blocks, which is quick even in an unoptimised build.
void Repeat(std::uint32_t* texel, std::size_t repeats) {
    // The first texel is already in place and `done` counts those written. Five repeats take
    // copies of 1, 2 and 2 texels, which never overlap their source.
    for (std::size_t done = 1; done <= repeats; done *= 2) {
        std::memcpy(texel + done, texel, std::min(done, repeats + 1 - done) * sizeof *texel);
    }
}

bool IsValidSide(int side) {
    return side > 0 && side <= SpritePixels::kLargestSide && side % SpritePixels::kBlock == 0;
}

}  // namespace

SpritePixels SpritePixels::FromPicture(std::span<const std::uint8_t> rgba, int width, int height) {
    SpritePixels pixels{.box = Trim(rgba, width, height)};
    const Box& box = pixels.box;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            // Outside the picture the nearest edge texel stands in, so the picture needs at least
            // one pixel each way.
            const int source = std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1);
            pixels.texels.push_back(Premultiplied(rgba.subspan(source * sizeof(Channels))));
        }
    }
    for (int level = 0; level + 1 < kLevels; ++level) AppendHalfOf(level, pixels);
    return pixels;
}

std::string SpritePixels::Encode() const {
    std::string bytes;
    Put(bytes, &box, sizeof box);
    auto pending = texels.begin();
    for (auto run = pending; run != texels.end();) {
        const auto end = std::find_if(run, texels.end(), [&](std::uint32_t texel) { return texel != *run; });
        // A shorter run stays among the pending literals, but the last run closes its packet
        // whatever its length. Two single texels and then nine equal ones make 3 literals and 8
        // repeats: 20 bytes instead of 44.
        if (end - run >= kShortestRun || end == texels.end()) {
            const Packet packet{static_cast<std::uint32_t>(run - pending + 1),
                                static_cast<std::uint32_t>(end - run - 1)};
            Put(bytes, &packet, sizeof packet);
            Put(bytes, &*pending, packet.literals * sizeof *pending);
            pending = end;
        }
        run = end;
    }
    return bytes;
}

std::optional<SpritePixels> SpritePixels::Decode(std::string_view bytes, int firstLevel) {
    SpritePixels pixels;
    Box& box = pixels.box;
    if (!Take(bytes, &box, sizeof box) || !IsValidSide(box.width) || !IsValidSide(box.height)) return std::nullopt;
    // Positions count the texels of every level; the kept ones are stored from `skipped` on.
    const std::size_t skipped = pixels.LevelStart(firstLevel);
    // Both positions must be taken while `firstLevel` is still 0, since LevelStart counts from it.
    // A box of 12 by 12 has 144 + 36 + 9 = 189 texels; from level 1 on, 45 are kept.
    const std::size_t total = pixels.LevelStart(kLevels);
    pixels.firstLevel = firstLevel;
    pixels.texels.resize(total - skipped);
    const auto kept = [&](std::size_t position) { return pixels.texels.data() + (position - skipped); };
    constexpr std::size_t kTexel = sizeof(std::uint32_t);
    for (std::size_t at = 0; at < total;) {
        Packet packet{};
        if (!Take(bytes, &packet, sizeof packet)) return std::nullopt;
        const std::size_t literalsEnd = at + packet.literals;
        const std::size_t end = literalsEnd + packet.repeats;
        const std::size_t literalBytes = packet.literals * kTexel;
        // Without a literal there would be no texel to repeat, and an empty packet would never
        // move `at` forward.
        if (packet.literals == 0 || end > total || bytes.size() < literalBytes) return std::nullopt;
        if (const std::size_t from = std::max(at, skipped); from < literalsEnd) {
            std::memcpy(kept(from), bytes.data() + (from - at) * kTexel, (literalsEnd - from) * kTexel);
        }
        // The repeated texel comes from the bytes, because the literal itself may lie among the
        // skipped levels and have no place in `texels`.
        if (const std::size_t from = std::max(literalsEnd, skipped); from < end) {
            std::memcpy(kept(from), bytes.data() + literalBytes - kTexel, kTexel);
            Repeat(kept(from), end - from - 1);
        }
        bytes.remove_prefix(literalBytes);
        at = end;
    }
    return pixels;
}

std::size_t SpritePixels::LevelStart(int level) const {
    std::size_t start = 0;
    for (int larger = firstLevel; larger < level; ++larger) start += (box.width >> larger) * (box.height >> larger);
    return start;
}

}  // namespace ferrowind
