/*
 * Holds one array texture on a fixed texture unit and copies regions into its pages. Allocate must
 * come before Upload, which selects the unit but counts on the texture still being bound there.
 */
#include "engine/render/gl/TextureArray.h"

#include <GLES3/gl3.h>

namespace ferrowind {

TextureArray::TextureArray(int unit, unsigned format, int side) : _unit(unit), _format(format), _side(side) {}

TextureArray::~TextureArray() {
    glDeleteTextures(1, &_texture);
}

void TextureArray::Allocate(int pages, int levels) {
    _pages = pages;
    _levels = levels;
    // Storage made by glTexStorage3D cannot be resized, so a new size needs a new texture. On the
    // first call the name is 0, which deletion ignores.
    glDeleteTextures(1, &_texture);
    glGenTextures(1, &_texture);
    glActiveTexture(GL_TEXTURE0 + _unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, _levels, _format, _side, _side, pages);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, _levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureArray::Upload(const Region& region, int level, const void* texels) const {
    glActiveTexture(GL_TEXTURE0 + _unit);
    // Position and size shrink with the level: x 8 and width 20 become 4 and 10 at level 1.
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, region.x >> level, region.y >> level, region.page,
                    region.width >> level, region.height >> level, 1, _format == GL_R8 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, texels);
}

}  // namespace ferrowind
