#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <string_view>

namespace ferrowind {

class Label;
class Node;

namespace ViewUtils {

/// In world units: 6.4 up to 9:16, and more on a taller screen, so that the width in view stays the same.
float ScreenHalfHeight();

/// The four bytes of 0xRRGGBBAA.
constexpr glm::u8vec4 NewColor(std::uint32_t aCol) {
    return glm::u8vec4(aCol >> 24, aCol >> 16, aCol >> 8, aCol);
}

/// In pixels: the whole text on one line, at the size at which the label shows it.
float GetOneLineTextWidth(const Label& label);

/// Depth first, beginning with the parent itself. Null when no node has the name.
Node* FindInChildren(Node& parent, std::string_view name);

}  // namespace ViewUtils
}  // namespace ferrowind
