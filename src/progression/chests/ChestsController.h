#pragma once

#include <array>

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "state/chests/ChestTypes.h"

namespace ferrowind {

class Button;
class Dialog;
class Image;
class Label;

/// The card of one kind of chest. Opening a chest closes the dialog that the card is in.
class ChestsController final : public Component {
public:
    static bool IsAdsChestAvailable(Ticks utc);

    void Describe(Fields& fields) override;

    void UpdateView();
    /// Pays with a chest from the stock, a video or diamonds, by the card's kind.
    void CheckOpenChest();

private:
    void Start() override;

    bool CanOpen() const;
    void CheckViewChestAds();
    void UpdateViewBonusChests();
    void OpenFromStock();
    void OpenForVideo();
    void OpenForDiamonds();
    void OfferDiamonds();
    Ref<Dialog> Host() const;

    CHEST_TYPE _chestType = CHEST_TYPE::NONE;
    Ref<Image> _chestIcon;
    Ref<Button> _openChest;
    Ref<Label> _nameChest;
    Ref<Label> _countPrize;
    Ref<Label> _textOpen;
    /// The active face, then the inactive one.
    std::array<Sprite, 2> _buttonSprites;
    /// Only a kind that is kept in stock has this.
    Ref<Label> _countChest;
    /// Only the advert chest has these.
    Ref<Node> _iconPlayAds;
    Ref<Node> _iconBlock;
};

}  // namespace ferrowind
