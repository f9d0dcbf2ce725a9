#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/TextureArray.h"

namespace ferrowind {

/// The graphics card's copies of the glyph pages, which must outlive it.
class GlyphTexture {
public:
    explicit GlyphTexture(int textureUnit);

    /// Sends the pages that are new or have changed.
    void Prepare(const DrawList& list);
    int IndexOf(const GlyphPage* page) const;

private:
    struct Copy {
        const GlyphPage* page;
        std::optional<int> revision;
    };

    TextureArray _texture;
    std::vector<Copy> _copies;
};

}  // namespace ferrowind
