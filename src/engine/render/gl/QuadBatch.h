#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace ferrowind {

/// The one shader and its buffers. Whatever differs between quads travels in their vertices, so a frame is one call.
class QuadBatch {
public:
    static constexpr int kSpriteUnit = 0;
    static constexpr int kGlyphUnit = 1;

    struct Style {
        /// Of the sprite atlas and of the glyph atlas; negative for none.
        float spritePage = -1;
        float glyphPage = -1;
        float greyscale = 0;
        float outlineWidth = 0;
    };

    struct Vertex {
        /// The view spans -1 to 1.
        Vec2 position;
        Vec2 uv;
        Rgba color;
        Rgba outlineColor;
        /// Nothing is drawn where `position` is outside the first or `uv` outside the second.
        Rect clip;
        Rect uvBounds;
        Style style;
        /// How much it hides of what is behind: 1, or 0 to add light.
        float cover;
    };

    /// Throws when the shader does not build.
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Four vertices to a quad. Gives the number of draw calls.
    int Draw(const std::vector<Vertex>& vertices);

private:
    void ReserveIndices(std::size_t quads);

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
};

}  // namespace ferrowind
