#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ferrowind {

/// One sprite to be made: an SVG file as it was drawn, a stack of several, or a recolouring of either.
struct Drawing {
    std::string id;
    std::string svg;
    float width = 0;
    float height = 0;
    /// Left, top, right and bottom.
    std::vector<float> borders;
};

/// Every sprite that the folder's SVG files, palettes and stacks describe. Throws, naming the file at fault.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

}  // namespace ferrowind
