#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class ButtonTower;
class Label;

/// One floor of the tower. The top one carries the buttons that buy the next.
class Floor final : public Component {
public:
    void Describe(Fields& fields) override;

    void ActivSpriteFloor() const { _spriteFloor->SetActive(true); }
    void OffAllFloorObjects() const { ShowFloorObjects(false); }
    /// Offers the floor `indexFloor`, unless it is built or being built.
    void ActiveButtonAddFloor(bool state, int indexFloor);

    /// Of the dome that it is built under.
    int GetCountRows() const { return _countRows; }
    int GetCountTile() const;

private:
    enum Look { kTooDear, kForMoney, kForDiamonds, kLookCount };

    void OnCreate() override;
    void OnEnable() override;

    void UpdateViewFloor();
    void ShowFloorObjects(bool shown) const;
    void ShowPrices() const;
    void ShowLook(const ButtonTower& button, Look look) const;

    Ref<Label> _priceMoneyPrice;
    Ref<Label> _priceDiamondPrice;
    /// For money, for diamonds, and any others.
    std::vector<Ref<ButtonTower>> _buttonAddFloor;
    Ref<Node> _greyPlatform;
    Ref<Node> _spriteFloor;
    int _countRows = 0;
    std::array<Sprite, kLookCount> _buttonsSprite;

    bool _stateFloor = false;
    int _indexFloor = 0;
};

}  // namespace ferrowind
