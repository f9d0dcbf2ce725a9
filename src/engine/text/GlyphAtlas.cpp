/*
 * Draws each glyph's distance field once and packs it into shared pages. PictureOf looks in its
 * cache first; on a miss the outline is fetched in ems, scaled to texels, measured and copied to
 * the current shelf of the last page. Pages and pictures are never removed.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

namespace ferrowind {
namespace {

// Makes the field's spread equal to kReach ems. A spread of 6 texels, for example, would give 32
// texels to the em.
constexpr float kTexelsPerEm = GlyphPage::kSpread / GlyphAtlas::kReach;

/// Fills pages with rows of fields, from left to right and top to bottom.
class Shelves {
public:
    GlyphPicture Add(const DistanceField& field) {
        MakeRoom(field.width, field.height);
        GlyphPage& page = _pages.back();
        for (int row = 0; row < field.height; ++row) {
            std::copy_n(field.values.begin() + row * field.width, field.width,
                        page.pixels.begin() + (_top + row) * GlyphPage::kSide + _left);
        }
        ++page.revision;

        const Vec2 corner(_left, _top);
        const Vec2 size(field.width, field.height);
        _left += field.width + 1;
        _bottom = std::max(_bottom, _top + field.height + 1);
        // The box has y up and the texels have y down, so the box's lower edge belongs to the last
        // row of texels.
        return {&page, {field.origin / kTexelsPerEm, (field.origin + size) / kTexelsPerEm}, {corner, corner + size}};
    }

private:
    void MakeRoom(int width, int height) {
        if (_left + width > GlyphPage::kSide) {
            _left = 0;
            // The next shelf starts below the tallest field of this one: heights 20 and 30 from
            // row 0 put it at row 31.
            _top = _bottom;
        }
        if (!_pages.empty() && _top + height <= GlyphPage::kSide) return;
        _pages.emplace_back();
        _left = _top = _bottom = 0;
    }

    // A deque, because pictures point at their pages and adding to its end does not move the
    // others.
    std::deque<GlyphPage> _pages;
    int _left = 0;
    int _top = 0;
    int _bottom = 0;
};

GlyphPicture MakePicture(FontWeight weight, std::uint32_t glyph) {
    static Shelves shelves;
    std::vector<Edge> edges = Font::Of(weight).Outline(glyph);
    if (edges.empty()) return {};
    for (Edge& edge : edges) edge = {edge.from * kTexelsPerEm, edge.to * kTexelsPerEm};
    return shelves.Add(DistanceField::Of(edges, GlyphPage::kSpread));
}

}  // namespace

const GlyphPicture& GlyphAtlas::PictureOf(FontWeight weight, std::uint32_t glyph) {
    // Glyph ids belong to one font file, so each weight needs its own map. References to the
    // elements survive rehashing, so those handed out stay valid.
    static std::unordered_map<std::uint32_t, GlyphPicture> bold, black;
    auto& pictures = weight == FontWeight::Bold ? bold : black;
    if (const auto found = pictures.find(glyph); found != pictures.end()) return found->second;
    return pictures.emplace(glyph, MakePicture(weight, glyph)).first->second;
}

}  // namespace ferrowind
