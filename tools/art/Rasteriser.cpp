/*
 * Turns a drawing's SVG text into encoded sprite pixels by running `rsvg-convert` on a temporary
 * file and loading the PNG it writes. The file name is worked out from the text, the size in
 * texels and the format version alone, so it is known before anything is drawn. Both functions
 * take their sizes from `ToTexels`, which keeps the name and the picture in step.
 */
#include "Rasteriser.h"

#include <fmt/core.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Numbers.h"
#include "engine/render/SpritePixels.h"

namespace ferrowind {
namespace {

/// Raise it with any change to how `SpritePixels` is made or coded, so that cached files are made again.
constexpr int kFormatVersion = 1;

/// One texel to a pixel on a 1080 × 1920 screen.
constexpr float kDensity = 1.5f;
/// Small sprites cost little and are often shown enlarged.
constexpr float kSmallDensity = 2;
constexpr float kSmallSide = 200;
constexpr float kLargestPicture = SpritePixels::kLargestSide - 2 * SpritePixels::kBlock;

// Both sides use the density of the longer one, which keeps the proportions: 100 × 40 becomes 200
// × 80, and 400 × 300 becomes 600 × 450. A very thin side still gets one texel.
int ToTexels(float length, const Drawing& drawing) {
    const float longest = std::max(drawing.width, drawing.height);
    const float density = longest <= kSmallSide ? kSmallDensity : std::min(kDensity, kLargestPicture / longest);
    return std::max(1, Saturate<int>(std::round(length * density)));
}

std::uint64_t Fnv1a(std::string_view text) {
    // The multiplication is meant to overflow: unsigned arithmetic wraps at 64 bits.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into `command`, which has to outlive the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0. Waiting for this very child keeps threads
    // from collecting each other's.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::string PixelFileName(const Drawing& drawing) {
    return fmt::format("{:016x}-{}x{}.v{}", Fnv1a(drawing.svg), ToTexels(drawing.width, drawing),
                       ToTexels(drawing.height, drawing), kFormatVersion);
}

std::string Rasterise(const Drawing& drawing) {
    constexpr int kChannels = 4;
    const TemporaryFolder folder;
    const auto svg = folder.Path() / "sprite.svg";
    const auto png = folder.Path() / "sprite.png";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the converter starts.
    std::ofstream(svg) << drawing.svg;
    int width = ToTexels(drawing.width, drawing);
    int height = ToTexels(drawing.height, drawing);
    if (!Run({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height), "-o", png, svg})) {
        throw std::runtime_error("rsvg-convert failed");
    }
    // This overwrites `width` and `height` with the picture's real size, and asks for four
    // channels whatever the PNG holds.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load(png.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!rgba) throw std::runtime_error("rsvg-convert wrote no picture");
    const auto size = static_cast<std::size_t>(width) * height * kChannels;
    return SpritePixels::FromPicture({rgba.get(), size}, width, height).Encode();
}

}  // namespace ferrowind
