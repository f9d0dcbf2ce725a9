#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "state/chests/ChestTypes.h"

namespace ferrowind {

class Button;
class ButtonsViewController;
class Image;
class Label;

/// A cell in which a chest opens over time, on the wall clock. No screen shows one, and its chest pays nothing.
class CellChestController final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartOpenChest(CHEST_TYPE type);
    void UpdateView();

private:
    void Start() override;

    void Press();
    /// Takes a quarter of an hour off the wait, without an advert despite the name.
    void ShowAds();
    void OpenChest();
    Routine StartOpenTimer();

    CELL_TYPE _cellType = CELL_TYPE::NONE;
    Ref<ButtonsViewController> _buttonsViewController;
    Ref<Image> _chestIcon;
    Ref<Node> _adsIcon;
    Ref<Node> _blockIcon;
    Ref<Button> _openChest;
    Ref<Label> _timeToOpen;
    Ref<Label> _buttonText;
    /// The active face, then the inactive one.
    std::array<Sprite, 2> _buttonSprites;
};

}  // namespace ferrowind
