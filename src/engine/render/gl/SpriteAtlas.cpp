#include "engine/render/gl/SpriteAtlas.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteInfo.h"

namespace ferrowind {
namespace {

constexpr int kSide = SpritePixels::kLargestSide;
/// A busy scene at half size fills one page by three fifths, and a dialog over it would crowd that page.
constexpr int kFirstPages = 2;
/// A frame that fills more of fresh pages than this would soon have them start afresh again.
constexpr double kCrowdedShare = 0.75;

/// The art has two texels to a pixel of the reference canvas. A screen that shows the canvas at that size or smaller
/// would take at most a faint blend of the art's largest level, and its second level serves as well.
int LevelsToSkip() {
    const Vec2 density = Screen::Viewport().Size() / kReferenceCanvasSize;
    return std::max(density.x, density.y) <= 1 ? 1 : 0;
}

}  // namespace

/// Every box is a whole number of blocks, so every place is too, and the mipmaps of neighbours never mix.
struct SpriteAtlas::Page {
    Page() { stbrp_init_target(&packer, kSide, kSide, skyline.data(), static_cast<int>(skyline.size())); }

    stbrp_context packer;
    std::array<stbrp_node, kSide / SpritePixels::kBlock> skyline;
};

SpriteAtlas::SpriteAtlas(int textureUnit) : _texture(textureUnit, GL_RGBA8, kSide), _skippedLevels(LevelsToSkip()) {
    Reset(kFirstPages);
}

SpriteAtlas::~SpriteAtlas() = default;

void SpriteAtlas::Prepare(const DrawList& list) {
    if (const int skipped = LevelsToSkip(); skipped != _skippedLevels) {
        _skippedLevels = skipped;
        Reset(kFirstPages);
    }
    if (AddMissing(list)) return;
    Reset(_texture.Pages());
    while (!AddMissing(list) || Crowded()) Reset(_texture.Pages() + 1);
}

bool SpriteAtlas::AddMissing(const DrawList& list) {
    std::vector<const SpriteInfo*> missing;
    for (const Quad& quad : list.quads) {
        if (quad.sprite && _places.try_emplace(quad.sprite).second) missing.push_back(quad.sprite);
    }
    std::ranges::stable_sort(missing, std::greater{}, [](const SpriteInfo* sprite) { return sprite->size.y; });
    return std::ranges::all_of(missing, [this](const SpriteInfo* sprite) { return Add(*sprite); });
}

bool SpriteAtlas::Add(const SpriteInfo& sprite) {
    const auto pixels =
        SpritePixels::Decode(ReadFile(Content::DataRoot() / "art" / sprite.file).value_or(""), _skippedLevels);
    if (!pixels) {
        Log::Error("The pixels of the sprite \"{}\" are missing or damaged", sprite.id);
        return true;
    }
    stbrp_rect rect{};
    rect.w = pixels->box.width >> _skippedLevels;
    rect.h = pixels->box.height >> _skippedLevels;
    for (int page = 0; page < _texture.Pages(); ++page) {
        if (!stbrp_pack_rects(&_pages[page]->packer, &rect, 1)) continue;
        Store(sprite, *pixels, {page, rect.x, rect.y, rect.w, rect.h});
        return true;
    }
    return false;
}

void SpriteAtlas::Store(const SpriteInfo& sprite, const SpritePixels& pixels, const TextureArray::Region& region) {
    for (int level = _skippedLevels; level < SpritePixels::kLevels; ++level) {
        _texture.Upload(region, level - _skippedLevels, &pixels.texels[pixels.LevelStart(level)]);
    }
    _usedTexels += region.width * region.height;

    // Half a texel of the smallest level: as far as filtering reaches.
    const float reach = static_cast<float>(SpritePixels::kBlock >> _skippedLevels) / 2;
    // The box is in texels of the art's level 0, the region in those of the atlas's.
    const Vec2 corner{region.x, region.y};
    const float shrink = static_cast<float>(1 << _skippedLevels);
    const auto at = [&](float x, float y) { return (corner + Vec2{x, y} / shrink) / float{kSide}; };
    const SpritePixels::Box& box = pixels.box;
    const auto inside = [&](float x, float y) { return (corner + Vec2{x, y}) / float{kSide}; };
    _places[&sprite] = {
        .page = region.page,
        .whole = {at(-box.left, box.wholeHeight - box.top), at(box.wholeWidth - box.left, -box.top)},
        .stored = {inside(reach, reach), inside(region.width - reach, region.height - reach)},
    };
}

void SpriteAtlas::Reset(int pages) {
    const int levels = SpritePixels::kLevels - _skippedLevels;
    if (pages != _texture.Pages() || levels != _texture.Levels()) _texture.Allocate(pages, levels);
    _pages.resize(pages);
    std::ranges::generate(_pages, [] { return std::make_unique<Page>(); });
    _places.clear();
    _usedTexels = 0;
}

bool SpriteAtlas::Crowded() const {
    return _usedTexels > kCrowdedShare * _texture.Pages() * kSide * kSide;
}

}  // namespace ferrowind
