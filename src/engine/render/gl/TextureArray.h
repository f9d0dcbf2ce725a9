#pragma once

namespace ferrowind {

/// Square pages of one size in one texture, so that quads from all of them share a draw call.
class TextureArray {
public:
    /// Stays bound to the texture unit. It has no pages until `Allocate`.
    TextureArray(int unit, unsigned format, int side);
    ~TextureArray();
    TextureArray(const TextureArray&) = delete;
    TextureArray& operator=(const TextureArray&) = delete;

    int Pages() const { return _pages; }
    int Levels() const { return _levels; }
    /// Loses what the pages held. Level 0 is of the full side, and each further mipmap level of half the last.
    void Allocate(int pages, int levels);

    struct Region {
        int page, x, y, width, height;
    };

    /// The region is in texels of level 0.
    void Upload(const Region& region, int level, const void* texels) const;

private:
    int _unit;
    unsigned _format;
    int _side;
    int _levels = 0;
    int _pages = 0;
    unsigned _texture = 0;
};

}  // namespace ferrowind
