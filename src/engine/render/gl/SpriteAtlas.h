#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpritePixels.h"
#include "engine/render/gl/TextureArray.h"

namespace ferrowind {

/// Keeps on the graphics card the sprites that have been drawn lately. They are packed on first use; when the pages
/// are full they start afresh with what the frame needs, and only if that crowds them is a page added. A window too
/// small to show the art's largest level leaves that level out, which takes a quarter of the room.
class SpriteAtlas {
public:
    /// In fractions of the page.
    struct Place {
        int page = 0;
        /// Of the whole sprite before trimming; `min` is its bottom left corner.
        Rect whole;
        /// Outside this the sprite is clear, and the page holds others.
        Rect stored;
    };

    explicit SpriteAtlas(int textureUnit);
    ~SpriteAtlas();

    /// Brings in every sprite of the frame. One whose file is damaged is logged, and stays invisible.
    void Prepare(const DrawList& list);
    const Place& PlaceOf(const SpriteInfo* sprite) const { return _places.at(sprite); }

private:
    struct Page;

    /// False when there was no room for one of them.
    bool AddMissing(const DrawList& list);
    bool Add(const SpriteInfo& sprite);
    void Store(const SpriteInfo& sprite, const SpritePixels& pixels, const TextureArray::Region& region);
    void Reset(int pages);
    bool Crowded() const;

    TextureArray _texture;
    /// Of the art's mipmap levels, those that are left out; the atlas's level 0 is the art's level of this number.
    int _skippedLevels = 0;
    std::vector<std::unique_ptr<Page>> _pages;
    std::unordered_map<const SpriteInfo*, Place> _places;
    int _usedTexels = 0;
};

}  // namespace ferrowind
