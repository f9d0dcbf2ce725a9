/*
 * Gives each glyph page a fixed place in a texture array and uploads it when its revision changes.
 * Places are handed out in order of first use and not taken back, so an index stays good between
 * frames.
 */
#include "engine/render/gl/GlyphTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace ferrowind {

GlyphTexture::GlyphTexture(int textureUnit) : _texture(textureUnit, GL_R8, GlyphPage::kSide) {
    _texture.Allocate(1, 1);
}

void GlyphTexture::Prepare(const DrawList& list) {
    for (const Quad& quad : list.quads) {
        if (quad.glyphs && IndexOf(quad.glyphs) == std::ssize(_copies)) _copies.push_back({quad.glyphs});
    }
    const auto count = static_cast<int>(_copies.size());
    const bool outgrown = count > _texture.Pages();
    if (outgrown) _texture.Allocate(count, 1);
    for (int index = 0; index < count; ++index) {
        auto& [page, revision] = _copies[index];
        // The exchange stands first so that the revision is recorded even when the texture has
        // grown. Growing loses every page, so all are sent again.
        if (std::exchange(revision, page->revision) == page->revision && !outgrown) continue;
        _texture.Upload({index, 0, 0, GlyphPage::kSide, GlyphPage::kSide}, 0, page->pixels.data());
    }
}

int GlyphTexture::IndexOf(const GlyphPage* page) const {
    return static_cast<int>(std::ranges::find(_copies, page, &Copy::page) - _copies.begin());
}

}  // namespace ferrowind
