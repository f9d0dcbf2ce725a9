/*
 * Decides from a sprite's alpha whether a press passes through the node. Start decodes the picture
 * once, and a press point is then turned into a fraction of the node's rectangle and looked up in
 * the pixels.
 */
#include "engine/base/Files.h"
#include "engine/base/Numbers.h"
#include "engine/content/Content.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteInfo.h"
#include "engine/render/SpritePixels.h"

namespace ferrowind {

/// Lets presses through where the `Image` of its node, stretched over the whole node, is more or less transparent.
class OpaqueClickButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Optional("_alphaThreshold", _alphaThreshold); }

    bool LetsThrough(Vec2 point) const override {
        const Rect rect = GetNode().LocalRect();
        // Without decoded pixels nothing is let through, so the whole rectangle takes presses.
        return _pixels && AlphaAt((point - rect.min) / rect.Size()) < _alphaThreshold;
    }

private:
    void Start() override {
        const SpriteInfo* sprite = Require<Image>().GetSprite().Info();
        if (sprite) _pixels = SpritePixels::Decode(ReadFile(Content::DataRoot() / "art" / sprite->file).value_or(""));
    }

    /// `fraction` counts from the picture's bottom left corner.
    float AlphaAt(Vec2 fraction) const {
        constexpr int kAlphaShift = 24;
        const SpritePixels::Box& box = _pixels->box;
        // The texels cover only a box within the whole picture. Halfway across a width of 100 is
        // column 50, which is column 30 of a box that starts at 20.
        const int x = Saturate<int>(Clamp01(fraction.x) * static_cast<float>(box.wholeWidth)) - box.left;
        // Rows count from the top, whereas the fraction counts from the bottom, hence the flip.
        const int y = Saturate<int>(Clamp01(1 - fraction.y) * static_cast<float>(box.wholeHeight)) - box.top;
        // Outside the box there are no texels to read, and the picture counts as fully
        // transparent.
        if (x < 0 || y < 0 || x >= box.width || y >= box.height) return 0;
        return static_cast<float>(_pixels->texels[static_cast<std::size_t>(y * box.width + x)] >> kAlphaShift) / 255;
    }

    float _alphaThreshold = 0.4f;
    std::optional<SpritePixels> _pixels;
};

const ComponentTypes<OpaqueClickButton> kTypes;

}  // namespace ferrowind
