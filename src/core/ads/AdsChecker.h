#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Graphic;
class Image;
class SpriteRenderer;

/// Sits on a button that plays a video. Its icon is a ticket while the player has one, and blinks while there is
/// neither a ticket nor a video. The button and the icon may each be an image, a sprite in the world, or absent.
class AdsChecker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Check();
    void ShowTicketState() const;
    Graphic* Icon() const;

    /// The button's look while tickets are held.
    Sprite _activSpriteButton;
    Ref<SpriteRenderer> _sptiteButton;
    Ref<Image> _imageButton;

    Ref<SpriteRenderer> _sptiteAds;
    Ref<Image> _imageAds;
    /// When set, `_sptiteAds` is left alone.
    Ref<Node> _imgIcon;
    Sprite _spriteAds;
    Sprite _spriteTicket;
};

}  // namespace ferrowind
